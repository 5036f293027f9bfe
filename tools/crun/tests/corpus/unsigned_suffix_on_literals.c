/* the suffix U (with or without L, in either order and case) makes a literal unsigned: an
   unsigned int when it fits, else an unsigned long; in code, in initializers, dimensions and
   case labels (sizes of the dialect: int 2 bytes, long 4) */
unsigned long big = 4000000000UL;
unsigned u = 40000U;
unsigned long mask = 0xFFFF0000ul;
unsigned long lu = 7LU;
unsigned table[] = { 1U, 0x8000U, 65535u, 017U };
int dims[10U];
struct limits { unsigned top; unsigned long wide; } lim = { 50000U, 3000000000UL };

int bucket(unsigned v)
{
    switch (v) {
    case 0U: return 0;
    case 40000U: return 1;
    case 0xFFFFu: return 2;
    }
    return 3;
}

int main()
{
    unsigned long x = 3000000000UL;
    unsigned v = 65535u;
    int i = -1;
    if (x / 1000UL != 3000000UL || x % 7U != 3000000000UL % 7) return 1;
    if (big != 4000000000UL || u != 40000U || lu != 7) return 2;
    if ((mask >> 16) != 0xFFFFUL || (mask & 0xF0000000UL) != 0xF0000000UL) return 3;
    if (v + 1U != 0 || v / 2U != 32767U) return 4;
    if (1UL << 31 != 0x80000000UL || (1U << 15) != 32768U) return 5;
    if (sizeof dims != 20 || sizeof(1UL) != 4 || sizeof(1U) != 2 || sizeof(70000U) != 4) return 6;
    if (i < 0U) return 7;
    if (-1U != 65535U || ~0U != 65535U) return 8;
    if (table[1] != 32768U || table[2] != 65535U || table[3] != 15) return 9;
    if (bucket(40000U) != 1 || bucket(65535U) != 2 || bucket(5) != 3 || bucket(0) != 0) return 10;
    if (lim.top != 50000U || lim.wide != 3000000000UL || lim.wide <= 2000000000UL) return 11;
    if (40000U <= 30000U || 100U > 200U) return 12;
    return 0;
}
