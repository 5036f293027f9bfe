/* The complement or negation of a small constant can need more than a char (~0x81 is -130,
   -(-128) is 128): chosen by ?:, passed, returned and stored, it keeps its whole value. */
int flag = 1;
long wide;

int ident(int v)
{
    return v;
}

int mask_for(int hi)
{
    return hi ? ~0x81 : ~0x7F;
}

long pick(int c)
{
    return c ? -(-128) : ~0xFF;
}

int main()
{
    int x;
    x = flag ? ~0x81 : 5;
    if (x != -130) return 1;
    x = !flag ? 500 : ~0xFF;
    if (x != -256) return 2;
    if (mask_for(1) != -130 || mask_for(0) != -128) return 3;
    if (pick(1) != 128L || pick(0) != -256L) return 4;
    wide = flag ? ~0x81 : 7L;
    if (wide != -130L) return 5;
    if (ident(flag ? -(-128) : 0) != 128) return 6;
    x = (int)(sizeof(char) ? ~(0x81) : ('r' * sizeof(unsigned char)));
    if (x != -130) return 7;
    return 0;
}
