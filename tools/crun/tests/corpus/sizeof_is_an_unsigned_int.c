/* sizeof yields C's size_t, an unsigned int on this target: a negative int compared with it or
   divided by it is converted to unsigned, a char times it is an int product, not a char. */
long la[5];
int m[3][4];
char c;
int i;
long r;
int main()
{
    c = 100;
    i = -1;
    if (i < sizeof(int)) return 1;
    if (!(i > sizeof(m))) return 2;
    r = c * sizeof(long);
    if (r != 400) return 3;
    r = i - sizeof(int);
    if (r != 65533L) return 4;
    r = i / sizeof(la[0]);
    if (r != 16383) return 5;
    r = i % sizeof(m[1]);
    if (r != 7) return 6;
    if (sizeof(sizeof(c)) != 2) return 7;
    r = -sizeof(int);
    if (r != 65534L) return 8;
    r = c * sizeof(la) / sizeof(la[0]);
    if (r != 500) return 9;
    /* a long meets it as a long: signed */
    r = -1L;
    if (!(r < sizeof(char))) return 10;
    return 0;
}
