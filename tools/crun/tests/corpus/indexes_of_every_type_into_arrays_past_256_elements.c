/* indexes of every type into arrays past 256 elements: long and unsigned long expressions,
   char and unsigned char values, bit fields, sizeof, conditional and comma expressions */
struct flags { unsigned lo : 4; unsigned hi : 8; };
int tab[700];
long ltab[300];
char ctab[1000];

int main()
{
    long l;
    unsigned long ul;
    char c;
    unsigned char uc;
    unsigned int u;
    struct flags f;
    int i;
    for (i = 0; i < 700; i++) tab[i] = i;
    for (i = 0; i < 300; i++) ltab[i] = -i * 3L;
    for (i = 0; i < 1000; i++) ctab[i] = (char)(i % 100);
    l = 70600L;
    if (tab[l - 70000L] != 600) return 1;
    ul = 0xFFFFFFFFL;
    if (tab[(int)(ul >> 23)] != 511) return 2;
    if (tab[ul & 0x25F] != 0x25F) return 3;
    c = -5;
    if (tab[650 + c] != 645 || ctab[900 + c] != 95) return 4;
    uc = 250;
    if (tab[uc] != 250 || tab[uc + 400] != 650 || ltab[uc] != -750L) return 5;
    f.lo = 9; f.hi = 200;
    if (tab[f.hi] != 200 || tab[f.lo + f.hi] != 209 || ltab[f.hi + 50] != -750L) return 6;
    if (tab[sizeof(ltab) / 4 + sizeof(tab[0]) * 100] != 500) return 7;
    i = 3;
    if (tab[i > 2 ? 690 : 10] != 690 || tab[(i++, i * 100)] != 400) return 8;
    u = 65535;
    if (ctab[u - 65000] != 35) return 9;
    if (*(tab + 699) != 699 || *(ltab + (long)299) != -897L) return 10;
    if (ctab[999L] != 99) return 11;
    return 0;
}
