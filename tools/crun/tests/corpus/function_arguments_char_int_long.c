/* arguments of every size in one call, their order, and char, int and long results. */
long mix(char c, int i, long l, char d, int j)
{
    return c + i * 10L + l * 100L + d * 1000L + j * 10000L;
}

char low(int v) { return (char)v; }

long widen(int v) { return v * 65536L; }

int count(int a, int b, int c, int d, int e, int f)
{
    return a - b + c - d + e - f;
}

int main()
{
    char r;
    if (mix(1, 2, 3L, 4, 5) != 54321L) return 1;
    if (mix(-1, 0, 0L, 0, 0) != -1L) return 2;
    r = low(0x1234);
    if (r != 0x34) return 3;
    if (widen(-2) != -131072L) return 4;
    if (count(60, 50, 40, 30, 20, 10) != 30) return 5;
    return 0;
}
