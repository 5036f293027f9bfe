/* Small floating literals keep their value: the bytes of each double are checked. */
double g = 1e-25;
double d;
unsigned char want[3][8] = {
    {0xD9, 0x7D, 0xDA, 0xF5, 0xD0, 0xF2, 0xBE, 0x3A},
    {0xE6, 0xC7, 0xCC, 0x88, 0x3D, 0x87, 0xC0, 0x3B},
    {0x9F, 0x4D, 0x92, 0xDE, 0xFF, 0xB7, 0x75, 0x3D}};

/* 0 when the 8 bytes at p are row r of want. */
int differs(p, r)
unsigned char *p;
int r;
{
    int k;
    for (k = 0; k < 8; k++)
        if (p[k] != want[r][k]) return 1;
    return 0;
}

int main()
{
    if (differs((unsigned char *)&g, 0)) return 1;
    d = 1e-25;
    if (differs((unsigned char *)&d, 0)) return 2;
    d = 7e-21;
    if (differs((unsigned char *)&d, 1)) return 3;
    d = 1.234567890123e-12;
    if (differs((unsigned char *)&d, 2)) return 4;
    return 0;
}
