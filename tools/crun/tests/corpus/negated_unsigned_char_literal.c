/* - and ~ of an unsigned char literal promote it to an int first: ~0xA0 is the int -161,
   which a char could not hold. */
int pick(int which)
{
    int r;
    r = which ? 0x48 : ~0xA0;
    return r;
}

int main()
{
    int i; char c; long l;
    i = ~((unsigned char)0xEEA0);
    if (i != -161) return 1;
    i = -0xFF;
    if (i != -255) return 2;
    l = ~0xA0;
    if (l != -161L) return 3;
    c = ~0x0F;
    if (c != -16) return 4;
    i = ~0xA0 + 1;
    if (i != -160) return 5;
    if (pick(0) != -161 || pick(1) != 0x48) return 6;
    return 0;
}
