/* sizeof of a type name with a kind word is the size of an object declared with it. */
banked char *bp;
banked char *bpa[4];
near char *np;

int main()
{
    if (sizeof(banked char *) != sizeof bp) return 1;
    if (sizeof(banked char *[4]) != sizeof bpa) return 2;
    if (sizeof(banked char *[4]) != 4 * sizeof bp) return 3;
    if (sizeof(near char *) != sizeof np) return 4;
    if (sizeof(far char *) != sizeof bp) return 5;
    return 0;
}
