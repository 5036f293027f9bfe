/* parser options: -md */
/* Where every data pointer is banked, a number cast to a pointer and indexed by a variable is
   the element at that address plus the index, read and written in common memory (0xC100 is
   free RAM outside the banks). */
int main()
{
    unsigned char *raw = (unsigned char *)0xC100;
    int i;
    unsigned char *q;
    for (i = 0; i < 8; i++) raw[i] = i + 10;
    i = 3;
    if (((unsigned char *)0xC100)[i] != 13) return 1;
    if (((int *)0xC100)[i - 1] != 0x0F0E) return 2;
    ((unsigned char *)0xC100)[i] = 99;
    if (raw[3] != 99) return 3;
    q = &((unsigned char *)0xC100)[i + 1];
    if (*q != 14) return 4;
    if (q != raw + 4) return 5;
    return 0;
}
