/* A constant expression (a dimension, a scalar or brace initializer, a case label, a bit-field
   width) has the value the same expression has in code: a cast converts, an unsigned int and
   sizeof are 16 bits wide, a comparison follows the usual conversions. */
char d1[(char)300];
char d2[0xFFFF > -1 ? 2 : 1];
char d3[(unsigned char)-1];
char d4[0x100 - 0x101 > 0 ? 5 : 1];
char d5[(unsigned)-1 >> 1 == 0x7FFF ? 3 : 1];
int s1 = (char)300;
long s2 = (int)0x18000L;
long s3 = 0xFFFF + 1;
long s4 = 1 - 0x1234;
long s5 = sizeof(long) - 5;
long s6 = -sizeof(int);
/* A comparison or ?: is a value the code computes when it runs, not a literal it folds: an
   operation on it is done at its type's width (char op char stays char). */
long s7 = (1 ? 't' : 'k') << 11;
long s8 = (1 < 2) * 30000 * 2;
long table[6] = {(char)300, (int)0x18000L, 0xFFFF + 1, 1 - 0x1234, sizeof(long) - 5, -sizeof(int)};
struct flags { unsigned low : (char)259; unsigned rest : 5; } fl;

int label_of(int k)
{
    switch (k) {
    case (char)300:
        return 1;
    case 0xFFFF > -1:
        return 2;
    case (unsigned char)-1:
        return 3;
    case (int)0x18001L:
        return 4;
    }
    return 9;
}

int main()
{
    int i;
    long l;
    i = (char)300;
    if (sizeof(d1) != i || s1 != i || table[0] != i)
        return 1;
    i = 0xFFFF > -1;
    if (sizeof(d2) != (i ? 2 : 1))
        return 2;
    i = (unsigned char)-1;
    if (sizeof(d3) != i)
        return 3;
    i = 0x100 - 0x101 > 0;
    if (sizeof(d4) != (i ? 5 : 1))
        return 4;
    if (sizeof(d5) != 3)
        return 5;
    l = (int)0x18000L;
    if (s2 != l || table[1] != l)
        return 6;
    l = 0xFFFF + 1;
    if (s3 != l || table[2] != l)
        return 7;
    l = 1 - 0x1234;
    if (s4 != l || table[3] != l)
        return 8;
    l = sizeof(long) - 5;
    if (s5 != l || table[4] != l)
        return 9;
    l = -sizeof(int);
    if (s6 != l || table[5] != l)
        return 10;
    l = (1 ? 't' : 'k') << 11;
    if (s7 != l)
        return 13;
    l = (1 < 2) * 30000 * 2;
    if (s8 != l)
        return 14;
    if (label_of(44) != 1 || label_of(0) != 2 || label_of(255) != 3 || label_of(-32767) != 4 || label_of(300) != 9)
        return 11;
    fl.low = 15;
    fl.rest = 1;
    if (fl.low != 7 || fl.rest != 1)
        return 12;
    return 0;
}
