/* An element of a constant cast to a pointer lies at that address plus the index: the constant
   is the array's address, not a place that holds one. 0xC100 is free RAM. */
#define SCREEN ((unsigned char *)0xC100)

int main()
{
    unsigned char *raw = (unsigned char *)0xC100;
    int i, j;

    for (i = 0; i < 16; i++)
        raw[i] = i + 1;
    if (SCREEN[0] != 1 || SCREEN[5] != 6) return 1;
    i = 7;
    if (SCREEN[i] != 8 || SCREEN[i + 2] != 10) return 2;
    if (((int *)0xC100)[1] != 0x0403) return 3;
    j = 2;
    if (((long *)0xC100)[j - 1] != 0x08070605L) return 4;
    SCREEN[3] = 'x';
    SCREEN[i] += 2;
    ((int *)0xC100)[j] = -1;
    if (raw[3] != 'x' || raw[7] != 10 || raw[4] != 0xFF || raw[5] != 0xFF) return 5;
    if (&SCREEN[9] != raw + 9) return 6;
    return 0;
}
