/* parser options: -ml */
/* with code and data banked (model letter l), a plain local char array filled in a loop reads
   back the same bytes by variable and constant index, through a pointer, and in a function of
   its own, where the array is at another frame offset */
int fill_and_sum(int n)
{
    char buf[16];
    int i, s;
    for (i = 0; i < n; ++i) buf[i] = i * 3;
    s = 0;
    for (i = 0; i < n; ++i) s += buf[i];
    if (buf[0] != 0 || buf[n - 1] != (n - 1) * 3) return -1;
    return s;
}

int main()
{
    char buf[16];
    char *p;
    int i;
    for (i = 0; i < 16; ++i) buf[i] = i * 3;
    for (i = 0; i < 16; ++i)
        if (buf[i] != i * 3) return 1;
    if (buf[0] != 0 || buf[5] != 15 || buf[15] != 45) return 2;
    buf[2] = 100;
    if (buf[2] != 100 || buf[1] != 3 || buf[3] != 9) return 3;
    p = buf;
    if (p[5] != 15 || *(p + 15) != 45) return 4;
    p = &buf[4];
    if (*p != 12) return 5;
    for (i = 15; i >= 0; --i) buf[i] = buf[i] + 1;
    if (buf[0] != 1 || buf[15] != 46) return 6;
    if (fill_and_sum(16) != 360) return 7;
    if (fill_and_sum(4) != 18) return 8;
    return 0;
}
