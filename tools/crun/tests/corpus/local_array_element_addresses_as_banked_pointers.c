/* parser options: -md */
/* Where every data pointer is banked, the element addresses of a local array (an element's
   address, the array name plus a number) go into pointers and comparisons with the bank of
   the memory the frame lies in, and read back what was stored. */
int main()
{
    int a[6];
    char c[4];
    int i, sum;
    int *p;
    char *cp;
    for (i = 0; i < 6; i++) a[i] = i * i;
    sum = 0;
    for (p = a; p < a + 6; p++) sum += *p;
    if (sum != 55) return 1;
    p = a + 2;
    if (*p != 4) return 2;
    p = &a[3];
    if (*p != 9) return 3;
    if (p != a + 3) return 4;
    *p = 70;
    if (a[3] != 70) return 5;
    cp = &c[1];
    *cp = 'x';
    cp[1] = 'y';
    if (c[1] != 'x' || c[2] != 'y') return 6;
    if (cp - c != 1) return 7;
    return 0;
}
