/* a constant colour ramp kept in a user section with the bank attribute, reached through a
   banked pointer type: its elements compared, subtracted, chosen and handed back by a search */
.sname user_section_2 palbank,BANK
user_2 const unsigned char ramp[6] = { 10, 20, 30, 40, 50, 60 };

typedef banked const unsigned char *shade;

shade brightest(shade from, int n)
{
    shade best = from;
    while (n-- > 0) {
        if (*from > *best) best = from;
        from++;
    }
    return best;
}

int main()
{
    shade bp = ramp;
    bp++;
    if (bp != &ramp[1]) return 1;
    if (bp - &ramp[0] != 1) return 2;
    bp = brightest(&ramp[2], 3);
    if (*bp != 50) return 3;
    if (bp != ramp + 4) return 4;
    bp = bp[1] > 55 ? &ramp[5] : &ramp[0];
    if (*bp != 60) return 5;
    return 0;
}
