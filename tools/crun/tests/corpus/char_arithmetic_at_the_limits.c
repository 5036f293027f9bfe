/* char arithmetic at 0x7F/0x80: char op char stays char and wraps in 8 bits (the dialect's
   rule; ANSI C would widen to int). */
char a = 127, b = 1, m = -128, c;
unsigned char ua = 255, ub = 1, uc;

int main()
{
    c = a + b;
    if (c != -128) return 1;
    c = m - b;
    if (c != 127) return 2;
    c = -m;
    if (c != -128) return 3;
    uc = ua + ub;
    if (uc != 0) return 4;
    uc = 0;
    uc = uc - ub;
    if (uc != 255) return 5;
    c = a * b;
    if (c != 127) return 6;
    c = m / b;
    if (c != -128) return 7;
    c = 100;
    c = c + c;
    if (c != -56) return 8;
    return 0;
}
