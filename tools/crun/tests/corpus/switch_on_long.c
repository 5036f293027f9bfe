/* A switch on a long compares all 32 bits of the value with each case constant, in the short
   chain and with many cases, for a variable, an expression and a long constant. */
long lv;

int f(long v)
{
    switch (v) {
    case 100000: return 1;
    }
    return 0;
}

int g(long v)
{
    switch (v) {
    case 1: return 1;
    case 65536: return 2;
    case -1: return 3;
    case 65537: return 4;
    case -65536: return 5;
    default: return 9;
    }
}

int main()
{
    long v;
    if (f(-31072L) != 0) return 1;
    if (f(100000L) != 1) return 2;
    if (f(34464L) != 0) return 3;
    if (g(1L) != 1) return 4;
    if (g(65536L) != 2) return 5;
    if (g(-1L) != 3) return 6;
    if (g(65537L) != 4) return 7;
    if (g(0L) != 9) return 8;
    if (g(65535L) != 9) return 9;
    if (g(-65536L) != 5) return 10;
    if (g(131073L) != 9) return 11;
    lv = 99999L;
    switch (lv + 1) {
    case 100000: break;
    default: return 12;
    }
    v = 65537L;
    switch (v) {
    case 1: return 13;
    case 65537: v = 0L; break;
    }
    if (v != 0L) return 14;
    switch (65536L) {
    case 0: return 15;
    case 65536: break;
    default: return 16;
    }
    return 0;
}
