/* statements far longer than an assembler line (a machine-written C file has them): each is
   one line of the source, and its text still goes along as comments with the code. */
int table[150] = {0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91, 98, 105, 112, 119, 126, 133, 140, 147, 154, 161, 168, 175, 182, 189, 196, 203, 210, 217, 224, 231, 238, 245, 252, 259, 266, 273, 280, 287, 294, 301, 308, 315, 322, 329, 336, 343, 350, 357, 364, 371, 378, 385, 392, 399, 406, 413, 420, 427, 434, 441, 448, 455, 462, 469, 476, 483, 490, 497, 504, 511, 518, 525, 532, 539, 546, 553, 560, 567, 574, 581, 588, 595, 602, 609, 616, 623, 630, 637, 644, 651, 658, 665, 672, 679, 686, 693, 700, 707, 714, 721, 728, 735, 742, 749, 756, 763, 770, 777, 784, 791, 798, 805, 812, 819, 826, 833, 840, 847, 854, 861, 868, 875, 882, 889, 896, 903, 910, 917, 924, 931, 938, 945, 952, 959, 966, 973, 980, 987, 994, 1, 8, 15, 22, 29, 36, 43};
char *text;

int main()
{
    /* The total 71225 does not fit a 16-bit int, so the sum is kept in a long. */
    long sum;
    int i;
    /* The string repeats ten letters, so index 599 holds a j and index 600 the terminator. Each
       table entry is 7 * i modulo 1000: entry 142 is 994, entry 143 wraps from 1001 to 1, and
       entry 149 from 1043 to 43. The sum is therefore 7 * 11175 = 78225, less 1000 for each of the
       seven wrapped entries, which makes 71225. */
    text = "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"; if (text[0] != 'a' || text[599] != 'j' || text[600] != 0) return 1; sum = 0L; for (i = 0; i < 150; i++) sum += table[i]; if (sum != 71225L) return 2; if (table[149] != 43 || table[1] != 7 || table[0] != 0 || table[100] != 700 || table[143] != 1) return 3;
    return 0;
}
