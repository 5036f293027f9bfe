/* A literal passed to a char or int parameter arrives as the parameter's value: cut to its
   width, whatever the literal's own size (a long literal above 7FFFFFFFh included). */
int as_int(char c)
{
    int r;
    r = c;
    return r;
}

long widen(int v)
{
    return (long)v;
}

unsigned char low_byte(unsigned char b)
{
    return b;
}

int main()
{
    if (as_int(0x84DCC80F) != 15)
        return 1;
    if (as_int(~0x83395465) != -102)
        return 2;
    if (as_int(300) != 44)
        return 3;
    if (as_int(0xFFFFFF80) != -128)
        return 4;
    if (widen(0x18000) != -32768L)
        return 5;
    if (widen(0xFFFFFFFF) != -1L)
        return 6;
    if (low_byte(0x12345678) != 0x78)
        return 7;
    if (low_byte(-1) != 255)
        return 8;
    return 0;
}
