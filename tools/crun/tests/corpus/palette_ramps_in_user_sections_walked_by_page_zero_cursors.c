/* colour ramps kept as constant tables in a plain user section and in one with the bank
   attribute, walked by cursors kept in a page-zero section; a table of pointers to the ramps,
   a structure of ramp pointers and a function handing back the brightest entry's address */
.sname user_section_3 palrom
.sname user_section_4 palbank,BANK
.sname user_section_5 palzp,PAGE0

user_3 const unsigned char warm[6] = { 0x10, 0x22, 0x35, 0x48, 0x5A, 0x6F };
user_4 const unsigned char cool[6] = { 0x0F, 0x1E, 0x2B, 0x3C, 0x47, 0x52 };
user_3 const unsigned char grey[4] = { 0x00, 0x55, 0xAA, 0xFF };

user_5 banked const unsigned char *cursor;
user_5 unsigned char left;

typedef banked const unsigned char *bramp;

struct scheme {
    bramp ramp;
    int size;
};

const struct scheme schemes[3] = {
    { warm, 6 }, { cool, 6 }, { grey, 4 }
};

bramp brightest(bramp r, int n)
{
    bramp best = r;
    for (cursor = r, left = (unsigned char)n; left; left--, cursor++)
        if (*cursor > *best) best = cursor;
    return best;
}

int fade(const struct scheme *s, int steps)
{
    int sum = 0;
    cursor = s->ramp + s->size;
    while (steps-- > 0 && cursor > s->ramp) sum += *--cursor;
    return sum;
}

int main()
{
    bramp b;
    const struct scheme *s;
    const unsigned char *plain;

    b = brightest(warm, 6);
    if (b != &warm[5] || *b != 0x6F) return 1;
    b = brightest(schemes[1].ramp, schemes[1].size);
    if (b - cool != 5 || *b != 0x52) return 2;
    if (*brightest(grey, 4) != 0xFF || brightest(grey, 3) != grey + 2) return 3;
    if (cursor != grey + 3 || left != 0) return 4;
    s = &schemes[2];
    if (fade(s, 2) != 0xFF + 0xAA) return 5;
    if (fade(&schemes[0], 10) != 0x10 + 0x22 + 0x35 + 0x48 + 0x5A + 0x6F) return 6;
    if (cursor != warm || cursor[1] != 0x22) return 7;
    plain = (const unsigned char *)schemes[0].ramp;
    if (plain[1] != 0x22) return 8;
    for (s = schemes; s < schemes + 3; s++)
        if (s->ramp[0] > 0x10) return 9;
    if (sizeof cursor != sizeof(bramp) || sizeof schemes[0].ramp != sizeof b) return 10;
    return 0;
}
