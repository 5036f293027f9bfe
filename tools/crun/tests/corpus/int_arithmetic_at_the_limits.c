/* int arithmetic at 0x7FFF/0x8000 and 0xFF/0x100: wrap-around, carries between the bytes. */
int a = 32767, b = 1, c = 255, d = -32768;
unsigned int u = 65535;

int main()
{
    int r;
    r = a + b;
    if (r != -32768) return 1;
    r = d - b;
    if (r != 32767) return 2;
    r = c + b;
    if (r != 256) return 3;
    r = 256 - b;
    if (r != 255) return 4;
    /* The sum stays a 16-bit unsigned value, so 65536 wraps to 0. */
    if (u + 1 != 0) return 5;
    /* 32768 has no int form, so the negation wraps back to -32768. */
    r = -d;
    if (r != -32768) return 6;
    /* 65025 - 65536 is -511. */
    r = c * c;
    if (r != -511) return 7;
    r = a / 256;
    if (r != 127) return 8;
    r = d / 2;
    if (r != -16384) return 9;
    /* Division truncates toward zero, so the remainder is -1. */
    r = -7 / 2;
    if (r != -3) return 10;
    r = -7 % 2;
    if (r != -1) return 11;
    if (u / 256 != 255) return 12;
    return 0;
}
