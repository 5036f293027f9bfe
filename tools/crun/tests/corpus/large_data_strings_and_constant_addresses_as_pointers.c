/* parser options: -md */
/* Under the large data model every pointer is a three-byte banked pointer. A string literal
   lies in common memory and a constant address names memory itself: neither is read through
   a bank entry when it becomes such a pointer. */
char *first;
char *pick(int i) { if (i) return "yes"; return "no"; }
int length(char *s) { int n; n = 0; while (*s++) n++; return n; }

int main()
{
    char *p;
    unsigned char *cell;
    p = "AB";
    if (p[0] != 'A' || p[1] != 'B' || p[2] != 0) return 1;
    first = "xyz";
    if (first[2] != 'z') return 2;
    if (length("hello") != 5) return 3;
    if (*pick(1) != 'y' || pick(0)[1] != 'o') return 4;
    if (*"Q" != 'Q') return 5;
    /* a cell of the test machine's free memory, written and read through constant addresses */
    *(unsigned char *)0x03F0 = 0x5A;
    if (*(unsigned char *)0x03F0 != 0x5A) return 6;
    cell = (unsigned char *)0x03F1;
    *cell = 7;
    if (*(unsigned char *)0x03F1 != 7) return 7;
    if (((unsigned char *)0x03F0)[1] != 7) return 8;
    return 0;
}
