/* Both hold the bit pattern 0xC8, yet compare as ints: -56 against 200. */
char sc = -56;
unsigned char uc = 200;

int main()
{
    if (!(sc < uc)) return 1;
    if (sc == uc) return 2;
    return 0;
}
