/* glyph lookup: const glyphs of each placement (common, a bank, a banked section) and a near
   scratch glyph handed out through plain, banked and near pointer type names to const data */
.sname user_section_2 fontbank,BANK

typedef banked const unsigned char *bglyph;
typedef near const unsigned char *nglyph;

const unsigned char digits[3][2] = { { 1, 2 }, { 3, 4 }, { 5, 6 } };
far const unsigned char wide[2][2] = { { 10, 11 }, { 12, 13 } };
user_2 const unsigned char symbols[2][2] = { { 20, 21 }, { 22, 23 } };
near unsigned char scratch[2];
const unsigned char blank[2] = { 0, 0 };

const unsigned char *digit(int k) { return digits[k]; }
bglyph wide_glyph(int k) { return wide[k]; }
bglyph symbol(int k) { return symbols[k]; }
bglyph any_digit(int k) { return digits[k]; }
nglyph scratch_glyph(void) { return scratch; }
const unsigned char * far far_symbol(int k) { return &symbols[k][1]; }

int weight(bglyph g)
{
    return g[0] + g[1];
}

bglyph choose(int kind, int k)
{
    if (kind == 0) return digits[k];
    if (kind == 1) return wide_glyph(k);
    if (kind == 2) return symbol(k);
    return blank;
}

int main()
{
    const unsigned char *d;
    bglyph g;
    nglyph n;
    d = digit(2);
    if (d[1] != 6) return 1;
    if (weight(wide_glyph(1)) != 25) return 2;
    if (weight(symbol(0)) != 41) return 3;
    if (weight(any_digit(1)) != 7) return 4;
    scratch[0] = 30;
    scratch[1] = 31;
    n = scratch_glyph();
    if (n[0] + n[1] != 61) return 5;
    if (weight((bglyph)n) != 61) return 6;
    g = far_symbol(1);
    if (*g != 23) return 7;
    if (weight(choose(0, 0)) + weight(choose(1, 0)) + weight(choose(2, 1)) + weight(choose(3, 0)) != 3 + 21 + 45) return 8;
    if (weight((bglyph)d) != 11) return 9;
    return 0;
}
