/* large initialized tables, a switch of 150 cases, 120 string literals, deep nesting */
int itab[300] = {9677, -12996, 18982, -26440, -23274, -20431, 15163, -25166, -4628, -27854, -21503, 24070, 22042, -23612, -1224, -20879, 22874, -25021, -16542, -3508, -24660, 19225, -26269, -3791, -26663, -15313, 5191, 22169, -13861, -17329, 7665, -9080, -19261, -8144, 16042, -19998, -24539, -24956, -5773, 32298, 23277, 8407, 28259, 26631, 14625, 6523, -207, -9206, -774, -22040, 6586, 32127, 12252, 26061, 4972, -23174, -17293, 22036, -11147, 12065, -12848, 31321, 22504, -27630, -22595, 8355, 11812, 13130, 32332, 27027, -23756, -20501, 2613, 29373, -24249, -24816, 7812, 25643, 4534, 17798, 12714, -29811, 27747, 13823, -10742, -17421, 31941, -25041, -4168, 4906, -15816, -313, 19385, 18474, 32310, -22207, -10963, 26107, 19876, 3648, -14821, 23661, 3725, 21665, 14256, 17097, -2523, -12987, -21892, -9671, -12938, -2365, -2185, -31187, 30797, -8868, 1670, 4185, -32232, -13674, 22144, 15630, 8993, -16320, -25692, 27085, 18661, 19407, 19526, 18890, -19198, 30346, 19718, -24610, -7785, -23941, -5405, 24985, -11495, -18360, 11803, -25877, -19349, -32738, -12942, -19469, 14891, -29426, -23552, -5512, 16545, -13298, 295, 12765, 14963, 29379, -16667, -17649, 31204, 28310, 30198, 30649, 8107, -21511, -13879, -19375, 12141, 1934, 29965, -11608, -29741, -5871, 14647, -13553, -29224, 6303, -20840, 1456, 15296, -10874, 13853, -3567, 10441, -3534, -7190, -1391, 19750, -3049, -6565, 31821, 13836, -28970, -29107, 3855, 29129, 1202, -7387, 12357, 25851, 13044, 15025, -22212, -3872, -19379, -3035, 28846, -6986, 11499, -5981, 30494, -32518, 30077, 12321, -21656, -17052, 18158, -6643, 29888, -9369, 24107, 10815, -21398, 19115, 27939, 19842, -21638, -11947, -10486, -16117, -29158, -12957, 28226, -13609, 29406, 13160, -12333, -15600, -29964, -30902, -19298, -14517, 24092, -7235, -5107, -29099, 240, -4879, 5631, -1241, 9960, 1227, 22152, -15588, -24786, 13603, 27284, 22364, -15629, -12867, -30317, 24920, -8768, -32253, -13134, -10179, -14214, 29293, -16996, -24674, 9959, 30472, -18861, -25321, -198, -7694, 3528, -27237, -19957, 26499, -29116, -24463, 25329, 9910, -6632, 3563, 26521, 29889, -308, 1257, -6215, 25890, -14794, 21841, -16827, 18659, 25181, 8648, -23260, -1227, 23375};
/* These values need all 32 bits, so both halves of each element have to land in the right place.
   main folds the table with exclusive or, which cannot overflow; one changed bit in an element
   shows in the result, but two elements swapped do not. A changed value means a new constant in
   main. */
long ltab[150] = {-1833432339L, 727877325L, 1219495918L, 688296495L, -1533393532L, 1644254498L, 2008089567L, 1943490434L, -54714534L, 1427838997L, 67023227L, -690990899L, -1306766698L, -779426734L, 954130561L, -2063805099L, 232144057L, -2069822137L, 532262736L, -1871356777L, 1238509904L, -1697458703L, -1006893785L, 1198284863L, -1036766380L, 303202892L, 860786382L, -1763246397L, 808336781L, -1836467462L, 1882697670L, 577413294L, 1295484942L, 1529990354L, -1861342026L, 1558106628L, -198541213L, 227908657L, -1592467352L, -1454065060L, -1931104407L, 1114536514L, -902111335L, -1383409472L, -1071814405L, -2081572576L, -108402224L, 1866776789L, 28715957L, 806344635L, 2072066337L, -675578473L, 584016570L, -1589917057L, -1049716304L, -1446345171L, 1465739113L, -888806994L, -174148263L, -1470884828L, -232681508L, -1016863271L, 1983358056L, 202178611L, -1097593932L, -817985442L, -615967391L, -2142892695L, -508409844L, -108904782L, -1284280884L, -2126221269L, -1761995743L, -1968525439L, -2050872001L, -1147574160L, 1076063817L, 2081895576L, -1505544296L, 615122868L, 546887313L, 1308580380L, -1159895769L, -2013650185L, -1696870819L, 1442341059L, 251372610L, 548755556L, 775946723L, -45980561L, -2133248716L, 1278601268L, 151182076L, 1016998122L, -1006919748L, -1266081065L, 2043266681L, -504398895L, 788970743L, 1146627887L, 613162332L, -1514297767L, 291034280L, -2093928787L, -1886946589L, 738741157L, 825429055L, 754658654L, 71020265L, -151771874L, -1291711283L, 2053534413L, 1873698126L, -2072302576L, -176218950L, -993609579L, -1242496256L, 349921167L, 103361461L, 1944504947L, 37556717L, 1661560345L, 873325933L, -1153698625L, -59525431L, -2040820683L, -211482900L, -1543150752L, -670186069L, -789938777L, 1461281161L, -2140004476L, 1076894497L, 1456469784L, 1831369153L, 914929249L, -902660563L, -548802308L, -459993662L, 383010831L, -1940173735L, -1710643136L, 1870844323L, -1006190509L, 47085679L, 1959214891L, 1650412316L, 562193191L, 211433297L, 943057061L};
/* Entry i is five characters followed by i % 17 times 'x', so the lengths run from 5 to 21 and
   start again: names[16] has 21 characters, names[17] has 5. The array holds pointers, so a
   string's uneven length does not move the entries after it. main's constant depends on the length
   and the position of each string. */
char *names[120] = {"s000_", "s001_x", "s002_xx", "s003_xxx", "s004_xxxx", "s005_xxxxx", "s006_xxxxxx", "s007_xxxxxxx", "s008_xxxxxxxx", "s009_xxxxxxxxx", "s010_xxxxxxxxxx", "s011_xxxxxxxxxxx", "s012_xxxxxxxxxxxx", "s013_xxxxxxxxxxxxx", "s014_xxxxxxxxxxxxxx", "s015_xxxxxxxxxxxxxxx", "s016_xxxxxxxxxxxxxxxx", "s017_", "s018_x", "s019_xx", "s020_xxx", "s021_xxxx", "s022_xxxxx", "s023_xxxxxx", "s024_xxxxxxx", "s025_xxxxxxxx", "s026_xxxxxxxxx", "s027_xxxxxxxxxx", "s028_xxxxxxxxxxx", "s029_xxxxxxxxxxxx", "s030_xxxxxxxxxxxxx", "s031_xxxxxxxxxxxxxx", "s032_xxxxxxxxxxxxxxx", "s033_xxxxxxxxxxxxxxxx", "s034_", "s035_x", "s036_xx", "s037_xxx", "s038_xxxx", "s039_xxxxx", "s040_xxxxxx", "s041_xxxxxxx", "s042_xxxxxxxx", "s043_xxxxxxxxx", "s044_xxxxxxxxxx", "s045_xxxxxxxxxxx", "s046_xxxxxxxxxxxx", "s047_xxxxxxxxxxxxx", "s048_xxxxxxxxxxxxxx", "s049_xxxxxxxxxxxxxxx", "s050_xxxxxxxxxxxxxxxx", "s051_", "s052_x", "s053_xx", "s054_xxx", "s055_xxxx", "s056_xxxxx", "s057_xxxxxx", "s058_xxxxxxx", "s059_xxxxxxxx", "s060_xxxxxxxxx", "s061_xxxxxxxxxx", "s062_xxxxxxxxxxx", "s063_xxxxxxxxxxxx", "s064_xxxxxxxxxxxxx", "s065_xxxxxxxxxxxxxx", "s066_xxxxxxxxxxxxxxx", "s067_xxxxxxxxxxxxxxxx", "s068_", "s069_x", "s070_xx", "s071_xxx", "s072_xxxx", "s073_xxxxx", "s074_xxxxxx", "s075_xxxxxxx", "s076_xxxxxxxx", "s077_xxxxxxxxx", "s078_xxxxxxxxxx", "s079_xxxxxxxxxxx", "s080_xxxxxxxxxxxx", "s081_xxxxxxxxxxxxx", "s082_xxxxxxxxxxxxxx", "s083_xxxxxxxxxxxxxxx", "s084_xxxxxxxxxxxxxxxx", "s085_", "s086_x", "s087_xx", "s088_xxx", "s089_xxxx", "s090_xxxxx", "s091_xxxxxx", "s092_xxxxxxx", "s093_xxxxxxxx", "s094_xxxxxxxxx", "s095_xxxxxxxxxx", "s096_xxxxxxxxxxx", "s097_xxxxxxxxxxxx", "s098_xxxxxxxxxxxxx", "s099_xxxxxxxxxxxxxx", "s100_xxxxxxxxxxxxxxx", "s101_xxxxxxxxxxxxxxxx", "s102_", "s103_x", "s104_xx", "s105_xxx", "s106_xxxx", "s107_xxxxx", "s108_xxxxxx", "s109_xxxxxxx", "s110_xxxxxxxx", "s111_xxxxxxxxx", "s112_xxxxxxxxxx", "s113_xxxxxxxxxxx", "s114_xxxxxxxxxxxx", "s115_xxxxxxxxxxxxx", "s116_xxxxxxxxxxxxxx", "s117_xxxxxxxxxxxxxxx", "s118_xxxxxxxxxxxxxxxx", "s119_"};
/* key is an array inside the structure, so an initialiser copies the characters in place instead
   of storing a pointer as names does. Six bytes hold the longest key used here, three characters
   and a terminator, with room left over. */
struct entry { char key[6]; int value; long weight; };
/* Row i holds the key "k" with i in decimal, the value -2000 + 37 * i and the weight 100003 * i.
   Row 10 is thus "k10", -1630 and 1000030. The short keys leave the tail of the array zero, and
   value and weight must still be found at the same offset in each row. The value turns positive
   only at row 55, so both signs are read. */
struct entry entries[60] = {{"k0", -2000, 0L}, {"k1", -1963, 100003L}, {"k2", -1926, 200006L}, {"k3", -1889, 300009L}, {"k4", -1852, 400012L}, {"k5", -1815, 500015L}, {"k6", -1778, 600018L}, {"k7", -1741, 700021L}, {"k8", -1704, 800024L}, {"k9", -1667, 900027L}, {"k10", -1630, 1000030L}, {"k11", -1593, 1100033L}, {"k12", -1556, 1200036L}, {"k13", -1519, 1300039L}, {"k14", -1482, 1400042L}, {"k15", -1445, 1500045L}, {"k16", -1408, 1600048L}, {"k17", -1371, 1700051L}, {"k18", -1334, 1800054L}, {"k19", -1297, 1900057L}, {"k20", -1260, 2000060L}, {"k21", -1223, 2100063L}, {"k22", -1186, 2200066L}, {"k23", -1149, 2300069L}, {"k24", -1112, 2400072L}, {"k25", -1075, 2500075L}, {"k26", -1038, 2600078L}, {"k27", -1001, 2700081L}, {"k28", -964, 2800084L}, {"k29", -927, 2900087L}, {"k30", -890, 3000090L}, {"k31", -853, 3100093L}, {"k32", -816, 3200096L}, {"k33", -779, 3300099L}, {"k34", -742, 3400102L}, {"k35", -705, 3500105L}, {"k36", -668, 3600108L}, {"k37", -631, 3700111L}, {"k38", -594, 3800114L}, {"k39", -557, 3900117L}, {"k40", -520, 4000120L}, {"k41", -483, 4100123L}, {"k42", -446, 4200126L}, {"k43", -409, 4300129L}, {"k44", -372, 4400132L}, {"k45", -335, 4500135L}, {"k46", -298, 4600138L}, {"k47", -261, 4700141L}, {"k48", -224, 4800144L}, {"k49", -187, 4900147L}, {"k50", -150, 5000150L}, {"k51", -113, 5100153L}, {"k52", -76, 5200156L}, {"k53", -39, 5300159L}, {"k54", -2, 5400162L}, {"k55", 35, 5500165L}, {"k56", 72, 5600168L}, {"k57", 109, 5700171L}, {"k58", 146, 5800174L}, {"k59", 183, 5900177L}};
/* Each case returns 7 * k + 3, so a wrong branch shows up as a wrong number: 112 gives 787 and -72
   gives -501. The labels are in ascending order, sparse at both ends with a run of consecutive
   values in the middle. A case that is added or changed must follow the same formula, and it
   alters the sum in main if the sweep there reaches its label. */
long big_switch(int k)
{
    switch (k) {
    /* The one result that does not fit 16 bits: 7 * -4998 + 3 is -34983, below -32768. The long
       return type and the L suffix are needed for it. */
    case -4998: return -34983L;
    case -4671: return -32694L;
    case -4643: return -32498L;
    case -4472: return -31301L;
    case -4198: return -29383L;
    case -4190: return -29327L;
    case -3984: return -27885L;
    case -3802: return -26611L;
    case -3769: return -26380L;
    case -3514: return -24595L;
    case -3508: return -24553L;
    case -3483: return -24378L;
    case -3039: return -21270L;
    case -2938: return -20563L;
    case -2916: return -20409L;
    case -2915: return -20402L;
    case -2730: return -19107L;
    case -2713: return -18988L;
    case -2352: return -16461L;
    case -2259: return -15810L;
    case -2203: return -15418L;
    case -2138: return -14963L;
    case -1848: return -12933L;
    case -1689: return -11820L;
    case -1595: return -11162L;
    case -1560: return -10917L;
    case -1462: return -10231L;
    case -1396: return -9769L;
    case -1090: return -7627L;
    case -1083: return -7578L;
    case -1001: return -7004L;
    case -930: return -6507L;
    case -810: return -5667L;
    case -768: return -5373L;
    case -738: return -5163L;
    case -573: return -4008L;
    case -560: return -3917L;
    case -454: return -3175L;
    case -384: return -2685L;
    case -311: return -2174L;
    case -122: return -851L;
    case -72: return -501L;
    case 112: return 787L;
    /* From here to 259 the labels have no gaps, sixty in a row, which suits an indexed jump, while
       the labels on either side suit comparisons. Both ends of the run matter: 199 and 260 have no
       case and must give -1. */
    case 200: return 1403L;
    case 201: return 1410L;
    case 202: return 1417L;
    case 203: return 1424L;
    case 204: return 1431L;
    case 205: return 1438L;
    case 206: return 1445L;
    case 207: return 1452L;
    case 208: return 1459L;
    case 209: return 1466L;
    case 210: return 1473L;
    case 211: return 1480L;
    case 212: return 1487L;
    case 213: return 1494L;
    case 214: return 1501L;
    case 215: return 1508L;
    case 216: return 1515L;
    case 217: return 1522L;
    case 218: return 1529L;
    case 219: return 1536L;
    case 220: return 1543L;
    case 221: return 1550L;
    case 222: return 1557L;
    case 223: return 1564L;
    case 224: return 1571L;
    case 225: return 1578L;
    case 226: return 1585L;
    case 227: return 1592L;
    case 228: return 1599L;
    case 229: return 1606L;
    case 230: return 1613L;
    case 231: return 1620L;
    case 232: return 1627L;
    case 233: return 1634L;
    case 234: return 1641L;
    case 235: return 1648L;
    case 236: return 1655L;
    case 237: return 1662L;
    case 238: return 1669L;
    case 239: return 1676L;
    case 240: return 1683L;
    case 241: return 1690L;
    case 242: return 1697L;
    case 243: return 1704L;
    case 244: return 1711L;
    case 245: return 1718L;
    case 246: return 1725L;
    case 247: return 1732L;
    case 248: return 1739L;
    case 249: return 1746L;
    case 250: return 1753L;
    case 251: return 1760L;
    case 252: return 1767L;
    case 253: return 1774L;
    case 254: return 1781L;
    case 255: return 1788L;
    /* The run crosses a byte boundary here: 255 is 0x00FF and 256 is 0x0100. The label 2304
       further down is 0x0900, with the same low byte as 256, so both bytes of k have to be
       compared to tell 1795 from 16131. */
    case 256: return 1795L;
    case 257: return 1802L;
    case 258: return 1809L;
    case 259: return 1816L;
    case 453: return 3174L;
    case 541: return 3790L;
    case 602: return 4217L;
    case 630: return 4413L;
    case 900: return 6303L;
    case 1034: return 7241L;
    case 1174: return 8221L;
    case 1272: return 8907L;
    case 1300: return 9103L;
    case 1414: return 9901L;
    case 1461: return 10230L;
    case 1549: return 10846L;
    case 1655: return 11588L;
    case 1731: return 12120L;
    case 1763: return 12344L;
    case 1781: return 12470L;
    case 1797: return 12582L;
    case 1966: return 13765L;
    case 2002: return 14017L;
    case 2075: return 14528L;
    case 2304: return 16131L;
    case 2355: return 16488L;
    case 2372: return 16607L;
    case 2386: return 16705L;
    case 2421: return 16950L;
    case 2670: return 18693L;
    case 2736: return 19155L;
    case 2754: return 19281L;
    case 2916: return 20415L;
    case 2955: return 20688L;
    case 3025: return 21178L;
    case 3144: return 22011L;
    case 3161: return 22130L;
    case 3201: return 22410L;
    case 3247: return 22732L;
    case 3587: return 25112L;
    case 3648: return 25539L;
    case 3670: return 25693L;
    case 3974: return 27821L;
    case 4012: return 28087L;
    case 4017: return 28122L;
    case 4107: return 28752L;
    case 4131: return 28920L;
    case 4332: return 30327L;
    case 4409: return 30866L;
    case 4620: return 32343L;
    }
    /* Reached by a k without a case. The value cannot be mistaken for a match, since 7 * k + 3
       equals -1 for no whole k. */
    return -1L;
}
/* The pointer steps past the terminator but n does not count it, so "s000_" gives 5 and an empty
   string gives 0. s must point to a terminated string, as there is no other bound. */
int slen(char *s) { int n; n = 0; while (*s++) n++; return n; }
/* The result points to a string literal, so it stays valid after the return and must not be
   written through. The length of the result is 4 + i % 8 for i from 0 up: pick(3) has 7 characters
   and pick(11) the same. */
char *pick(int i)
{
    switch (i % 8) {
    case 0: return "pick";
    case 1: return "picky";
    case 2: return "pickyy";
    case 3: return "pickyyy";
    case 4: return "pickyyyy";
    case 5: return "pickyyyyy";
    case 6: return "pickyyyyyy";
    case 7: return "pickyyyyyyy";
    }
    /* The cases cover remainders 0 to 7, so an i of 0 or more does not come here. A negative
       remainder, as C99 gives for -3 % 8, matches no case and ends in the empty string. */
    return "";
}
/* Level k is entered when n is above k - 1 and adds k, so the result is 1 + 2 + ... + n for n up
   to 24. An n of 0 or less enters no level and gives 0. There is no else anywhere: a test that
   fails leaves all the deeper levels at once and goes straight to the return, which makes the
   outer branches span the whole nest. */
int nest(int n)
{
    int r;
    r = 0;
    if (n > 0) {
        r += 1;
        if (n > 1) {
            r += 2;
            if (n > 2) {
                r += 3;
                if (n > 3) {
                    r += 4;
                    if (n > 4) {
                        r += 5;
                        if (n > 5) {
                            r += 6;
                            if (n > 6) {
                                r += 7;
                                if (n > 7) {
                                    r += 8;
                                    if (n > 8) {
                                        r += 9;
                                        if (n > 9) {
                                            r += 10;
                                            if (n > 10) {
                                                r += 11;
                                                if (n > 11) {
                                                    r += 12;
                                                    if (n > 12) {
                                                        r += 13;
                                                        if (n > 13) {
                                                            r += 14;
                                                            if (n > 14) {
                                                                r += 15;
                                                                if (n > 15) {
                                                                    r += 16;
                                                                    if (n > 16) {
                                                                        r += 17;
                                                                        if (n > 17) {
                                                                            r += 18;
                                                                            if (n > 18) {
                                                                                r += 19;
                                                                                if (n > 19) {
                                                                                    r += 20;
                                                                                    if (n > 20) {
                                                                                        r += 21;
                                                                                        if (n > 21) {
                                                                                            r += 22;
                                                                                            if (n > 22) {
                                                                                                r += 23;
                                                                                                if (n > 23) {
                                                                                                    r += 24;
                                                                                                    if (n > 24) {
                                                                                                        r += 25;
                                                                                                        /* Marks the innermost level: with n above 24 the sum
                                                                                                           1 to 25 is 325, and this makes it 1325. Larger
                                                                                                           values of n change nothing more. */
                                                                                                        r += 1000;
                                                                                                    }
                                                                                                }
                                                                                            }
                                                                                        }
                                                                                    }
                                                                                }
                                                                            }
                                                                        }
                                                                    }
                                                                }
                                                            }
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return r;
}
int parens(int x)
{
    /* Forty nested additions, the terms 0 to 4 eight times over, add 80 in all, so 5 gives 85. The
       innermost parenthesis is worked out first, and each result is the left operand of the next
       addition. */
    return ((((((((((((((((((((((((((((((((((((((((x + 0) + 1) + 2) + 3) + 4) + 0) + 1) + 2) + 3) + 4) + 0) + 1) + 2) + 3) + 4) + 0) + 1) + 2) + 3) + 4) + 0) + 1) + 2) + 3) + 4) + 0) + 1) + 2) + 3) + 4) + 0) + 1) + 2) + 3) + 4) + 0) + 1) + 2) + 3) + 4);
}
long many_terms(void)
{
    long s;
    s = 0;
    /* Adds every tenth element in a single expression. Addition groups from the left and s is a
       long, so each partial sum is a long too. That matters early: 9677 - 21503 - 24660 is -36486,
       already outside a 16-bit int. Without s in front, the elements would be added to each other
       as plain ints. */
    s = s + itab[0] + itab[10] + itab[20] + itab[30] + itab[40] + itab[50] + itab[60] + itab[70] + itab[80] + itab[90] + itab[100] + itab[110] + itab[120] + itab[130] + itab[140] + itab[150] + itab[160] + itab[170] + itab[180] + itab[190] + itab[200] + itab[210] + itab[220] + itab[230] + itab[240] + itab[250] + itab[260] + itab[270] + itab[280] + itab[290];
    return s;
}
/* Each check returns its own number, so the exit code names the first one that failed and 0 means
   that all passed. The accumulator s is shared and has to be cleared before each loop. The tables
   are only read, which is why itab can be summed here and again in many_terms. */
int main()
{
    int i;
    long s;
    s = 0;
    /* The elements are ints but the total, -35960, is below the 16-bit range, so they are added
       into a long. */
    for (i = 0; i < 300; i++) s += itab[i];
    if (s != -35960L) return 1;
    s = 0;
    for (i = 0; i < 150; i++) s ^= ltab[i];
    if (s != -688474036L) return 2;
    s = 0;
    /* Weighting by position makes the order count: with lengths 5 and 6 the first two names give 5
       * 1 + 6 * 2 = 17, swapped they would give 16. The factor starts at 1 so that names[0] is not
       lost. The cast makes the product long before it is added. */
    for (i = 0; i < 120; i++) s += slen(names[i]) * (long)(i + 1);
    if (s != 96276L) return 3;
    s = 0;
    /* Reads all three members of each row; weight is a long, so the whole sum is one. The second
       character of the key is a digit, '0' for row 0 and '1' for row 10. The weights add up to
       177005310, the values to -54510 and the digits to 3075, which makes 176953875. */
    for (i = 0; i < 60; i++) s += entries[i].value + entries[i].weight + entries[i].key[1];
    if (s != 176953875L) return 4;
    s = 0;
    /* The step of 53 visits 193 values, from -5100 to 5076, and most of them have no case. Only
       200, 253 and 2002 hit a label, with 1403 + 1774 + 14017 = 17194; the 190 misses take off 1
       each, which leaves 17004. A new case at a visited value changes this constant. */
    for (i = -5100; i < 5100; i += 53) s += big_switch(i);
    if (s != 17004L) return 5;
    s = 0;
    /* The lengths 4 to 11 add up to 60 for each full round of eight. Twenty calls make two rounds
       and the first four of a third: 120 + 4 + 5 + 6 + 7 = 142. */
    for (i = 0; i < 20; i++) s += slen(pick(i));
    if (s != 142L) return 6;
    /* The three arguments pass through the whole nest, stop part of the way down, and skip it
       altogether. */
    if (nest(30) != 1325 || nest(10) != 55 || nest(0) != 0) return 7;
    if (parens(5) != 85) return 8;
    if (many_terms() != 16911L) return 9;
    return 0;
}
