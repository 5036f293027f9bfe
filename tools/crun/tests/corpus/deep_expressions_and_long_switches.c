/* deep expressions needing many temporaries, long switches, many strings */
int f1(int x) { return x + 1; }
long lf(long x) { return x * 2L; }
int g3(int a, int b, int c) { return a * 100 + b * 10 + c; }

int deep(int a, int b, int c, int d)
{
    /* For 7, 3, 11, 5 the first product is 26 * 160 = 4160 and the second 32 * 50 = 1600, so the
       result 2560 and both products fit a 16-bit int. */
    return ((a + b) * (c - d) + (a * b - c * d)) * ((a - b) * (c + d) - (a + d) * (b - c))
         - (((a ^ b) | (c & d)) + ((a << 2) - (b >> 1))) * (f1(a) + f1(b) * f1(c) - f1(d));
}

/* Mixes four operand types, so each subexpression is worked out in its own type before it meets a
   long. In c * d the char becomes unsigned: with a 16-bit int, -3 * 50000 wraps to 46608, the
   number main puts into want. */
long deepl(long a, int b, char c, unsigned int d)
{
    return (a * b + c) * (a - d) - ((a / (b + 1)) + (c * d)) * (lf(a) - lf(b) + lf(c) % 7L)
         + ((a + 1) * (b + 2) * (c + 3)) / (((long)d + 4) * 2);
}

int nested_calls(int a)
{
    /* For a = 4 the arguments are f1(455 % 10) = 6, 127 % 10 = 7 and 5 * 2 % 10 = 0, since * and %
       group from the left; the result is 670. */
    return g3(f1(g3(a, f1(a), a + 1) % 10), g3(1, 2, f1(f1(f1(a)))) % 10, f1(a) * g3(0, 0, f1(1)) % 10);
}

/* Tells how many times the larger value exceeds the smaller, up to 3, negative when b is larger.
   The comparisons are strict, so a = 6, b = 3 gives 1 and a = 7, b = 3 gives 2. */
int ternaries(int a, int b)
{
    return a > b ? (a > 2 * b ? (a > 3 * b ? 3 : 2) : 1) : (b > 2 * a ? (b > 3 * a ? -3 : -2) : (a == b ? 0 : -1));
}

/* The labels run from 0 to 40 without a gap; a k outside them, negative ones included, leaves the
   switch and gets "many". */
char *dense_name(int k)
{
    switch (k) {
    case 0: return "zero";
    case 1: return "one";
    case 2: return "two";
    case 3: return "three";
    case 4: return "four";
    case 5: return "five";
    case 6: return "six";
    case 7: return "seven";
    case 8: return "eight";
    case 9: return "nine";
    case 10: return "ten";
    case 11: return "eleven";
    case 12: return "twelve";
    case 13: return "thirteen";
    case 14: return "fourteen";
    case 15: return "fifteen";
    case 16: return "sixteen";
    case 17: return "seventeen";
    case 18: return "eighteen";
    case 19: return "nineteen";
    case 20: return "twenty";
    case 21: return "twenty-one";
    case 22: return "twenty-two";
    case 23: return "twenty-three";
    case 24: return "twenty-four";
    case 25: return "twenty-five";
    case 26: return "twenty-six";
    case 27: return "twenty-seven";
    case 28: return "twenty-eight";
    case 29: return "twenty-nine";
    case 30: return "thirty";
    case 31: return "thirty-one";
    case 32: return "thirty-two";
    case 33: return "thirty-three";
    case 34: return "thirty-four";
    case 35: return "thirty-five";
    case 36: return "thirty-six";
    case 37: return "thirty-seven";
    case 38: return "thirty-eight";
    case 39: return "thirty-nine";
    case 40: return "forty";
    }
    return "many";
}

/* The labels lie far apart and reach both ends of a 16-bit int. The character labels are plain int
   values among them, so in ASCII sparse(97) takes the 'a' case and returns 14. */
int sparse(int k)
{
    switch (k) {
    case -32768: return 1;
    case -1000: return 2;
    case -1: return 3;
    case 0: return 4;
    case 1: return 5;
    case 127: return 6;
    case 128: return 7;
    case 255: return 8;
    case 256: return 9;
    case 1000: return 10;
    case 4096: return 11;
    case 20000: return 12;
    case 32767: return 13;
    case 'a': return 14;
    case 'z': return 15;
    default: return 0;
    }
}

/* The whole long has to be compared: 65535 and -1 agree in their low 16 bits, yet the first
   returns 2 and the second 0. The short labels 5 and -2 are widened to long, the latter with its
   sign. */
int sparse_long(long k)
{
    switch (k) {
    case -100000L: return 1;
    case 65535L: return 2;
    case 65536L: return 3;
    case 0x7fffffffL: return 4;
    case 5: return 5;
    case -2: return 6;
    }
    return 0;
}

int char_switch(char c)
{
    int r;
    /* The '+' case adds to r without setting it, so r has to start at zero. */
    r = 0;
    switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u':
        r = 1;
        break;
    case ' ': case '\t': case '\n':
        r = 2;
        break;
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9':
        /* Digits carry this 3 into the next case and end at 13, while '+' itself enters there with
           0 and ends at 10. */
        r = 3;
        /* fall through */
    case '+':
        r += 10;
        break;
    default:
        /* Reached by a negative value only where char is signed; (char)200 is then -56 and gives
           -1. */
        if (c < 0) r = -1;
        else r = 4;
    }
    return r;
}

int slen(char *s) { int n; n = 0; while (*s++) n++; return n; }

int main()
{
    int a, b, c, d, i;
    long t;
    long want;
    a = 7; b = 3; c = 11; d = 5;
    if (deep(a, b, c, d) != (((7+3)*(11-5) + (21-55)) * ((4)*(16) - (12)*(-8))
        - (((7^3)|(11&5)) + (28 - 1)) * (8 + 4*12 - 6))) return 1;
    t = deepl(100000L, 9, -3, 50000);
    /* The last term is zero because c + 3 is 0 for c = -3. */
    want = (100000L * 9 - 3) * (100000L - 50000L) - ((100000L / 10) + 46608L) * (200000L - 18 + (-6L % 7L))
         + ((100001L) * 11 * 0) / ((50004L) * 2);
    if (t != want) return 2;
    if (nested_calls(4) != g3(f1(g3(4, 5, 5) % 10), g3(1, 2, 7) % 10, 5 * 2 % 10)) return 3;
    if (ternaries(10, 3) != 3 || ternaries(7, 3) != 2 || ternaries(5, 3) != 1 || ternaries(3, 3) != 0
        || ternaries(3, 4) != -1 || ternaries(3, 7) != -2 || ternaries(3, 10) != -3) return 4;
    t = 0;
    for (i = 0; i < 45; i++) t += slen(dense_name(i));
    /* lengths of 0..40 names + 4 * "many" */
    if (t != 4+3+3+5+4+4+3+5+5+4+3+6+6+8+8+7+7+9+8+8+6+10+10+12+11+11+10+12+12+11+6+10+10+12+11+11+10+12+12+11+5+16) return 5;
    if (dense_name(17)[2] != 'v') return 6;
    /* The lowest value is written as -32767 - 1 because 32768 does not fit a 16-bit int and would
       make the constant a long. */
    if (sparse(-32767 - 1) != 1 || sparse(-1000) != 2 || sparse(-1) != 3 || sparse(0) != 4 || sparse(1) != 5
        || sparse(127) != 6 || sparse(128) != 7 || sparse(255) != 8 || sparse(256) != 9 || sparse(1000) != 10
        || sparse(4096) != 11 || sparse(20000) != 12 || sparse(32767) != 13 || sparse(97) != 14 || sparse('z') != 15
        || sparse(2) != 0 || sparse(-32767) != 0) return 7;
    if (sparse_long(-100000L) != 1 || sparse_long(65535L) != 2 || sparse_long(65536L) != 3
        || sparse_long(0x7fffffffL) != 4 || sparse_long(5) != 5 || sparse_long(-2L) != 6
        || sparse_long(-1) != 0 || sparse_long(0xffffL + 2) != 0) return 8;
    if (char_switch('e') != 1 || char_switch('\t') != 2 || char_switch('7') != 13 || char_switch('+') != 10
        || char_switch('q') != 4 || char_switch((char)200) != -1) return 9;
    return 0;
}
