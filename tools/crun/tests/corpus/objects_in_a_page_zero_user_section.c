/* objects in a user section named with the page-zero attribute: scalars, an array, a pointer
   kept there that walks a table, a structure, beside ordinary data (which under -i lies in
   page zero too, sharing its room) */
.sname user_section_5 zp,PAGE0
struct span { int low, high; char tag; };
user_5 char z;
user_5 int zi;
user_5 long zl = 100000L;
user_5 char zbuf[6];
user_5 int *walk;
user_5 struct span zs;
int table[5] = { 3, 1, 4, 1, 5 };
int ordinary = 77;

int total(void)
{
    int s = 0;
    for (walk = table; walk < table + 5; walk++) s += *walk;
    return s;
}

int main()
{
    int i;
    z = 3;
    zi = 300;
    if (z != 3 || zi != 300) return 1;
    if (zl != 100000L) return 2;
    zl += zi;
    if (zl != 100300L) return 3;
    for (i = 0; i < 6; i++) zbuf[i] = (char)(i * 7);
    if (zbuf[0] + zbuf[5] != 35) return 4;
    if (total() != 14) return 5;
    if (walk != table + 5 || walk[-1] != 5) return 6;
    zs.low = -4;
    zs.high = zi;
    zs.tag = 'k';
    if (zs.high - zs.low != 304 || zs.tag != 'k') return 7;
    if (ordinary != 77 || table[2] != 4) return 8;
    return 0;
}
