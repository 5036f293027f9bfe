/* constant expressions of scalar initializers, dimensions, case labels and bit-field widths follow C: comparisons, ?:, &&, || and ! are computed, a cast converts, and a value past a char or int object is converted to its width. */
int lt = 1 < 8;
int gt = 1 > 8;
int le = 8 <= 8 ? 5 : 6;
int eq = 3 == 3;
int ne = 3 != 3;
int both = 3 && 0;
int either = 0 || 2;
int negated = !0;
long big = -1 < 010L;
char narrowed = (char)300;
char wrapped = 300;
int wide = 70000;
char elements[2] = {300, (char)-200};
int words[1] = {(int)70000L};
int sz = sizeof(long) * 2;
char check[sizeof(int) == 2 ? 1 : -1];
int table[1 < 2 ? 3 : 1];
struct bits { unsigned a : 1 + 2; unsigned b : (4 > 3) + 1; } B;

int kind(int n)
{
    switch (n) {
    case 1 < 2: return 10;
    case (3 > 2) + 1: return 20;
    case 2 == 2 ? 5 : 6: return 50;
    default: return 0;
    }
}

/* Character constants that are themselves '?', ':' or quotes end no case label early. */
int punctuation(char c)
{
    switch (c) {
    case '?': return 1;
    case ':': return 2;
    case '\'': return 3;
    case '"' == 34 ? ';' : 0: return 4;
    case '\\': return 5;
    default: return 0;
    }
}

int main()
{
    if (lt != 1 || gt != 0) return 1;
    if (le != 5) return 2;
    if (eq != 1 || ne != 0) return 3;
    if (both != 0 || either != 1 || negated != 1) return 4;
    if (big != 1) return 5;
    if (narrowed != 44) return 6;
    if (sz != 8) return 7;
    if (wrapped != 44 || wide != 4464 || elements[0] != 44 || elements[1] != 56 || words[0] != 4464) return 12;
    if (sizeof check != 1 || sizeof table != 6) return 8;
    B.a = 7;
    B.b = 3;
    if (B.a != 7 || B.b != 3) return 9;
    B.a = B.a + 1;
    if (B.a != 0) return 10;
    if (kind(1) != 10 || kind(2) != 20 || kind(5) != 50 || kind(3) != 0) return 11;
    if (punctuation('?') != 1 || punctuation(':') != 2 || punctuation('\'') != 3) return 13;
    if (punctuation(';') != 4 || punctuation('\\') != 5 || punctuation('a') != 0) return 14;
    return 0;
}
