/* a char stored and then compared with 0 by == or != (or tested): the jump reads the flags of */
/* the char's load, so the load stays though the value is still in the accumulator (found by */
/* the random tester: a frame store's index load, or a routine before a static store, set Z) */
char g = 2, h = 4;
unsigned char ug = 6;
int n = 1;
char gc;

int main()
{
    char c, d;
    unsigned char u;
    char pad[4];
    pad[0] = 1;
    c = g & 1;
    if (c != 0) return 1;
    c = g >> 1;
    if (c == 0) return 2;
    c = g >> 2;
    if (c) return 3;
    d = g - 2;
    if (d != 0) return 4;
    u = ug >> 3;
    if (u) return 5;
    gc = g >> n;
    if (!gc) return 6;
    gc = g - 2;
    if (gc) return 7;
    c = h % g;
    if (c != 0) return 8;
    if ((c = g - 2) != 0) return 9;
    d = g - 2;
    c = d == 0;
    if (c == 0) return 10;
    d = g >> 2;
    c = d != 0;
    if (c != 0) return 11;
    gc = h / g;
    if (gc == 0) return 12;
    return 0;
}
