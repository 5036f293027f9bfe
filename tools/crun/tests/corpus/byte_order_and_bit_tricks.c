/* byte-order and bit routines a 6502 programmer keeps at hand: a union over a long, swaps,
   rotations, bit reversal, population count, parity and a bit set of 256 flags (the union's
   int halves assume the 16-bit int of the target) */
union word32 {
    unsigned long l;
    unsigned int w[2];
    unsigned char b[4];
};

union word32 u;
unsigned char flags[32];

unsigned long rotl32(unsigned long v, int n)
{
    n &= 31;
    if (n == 0)
        return v;
    return ((v << n) | (v >> (32 - n))) & 0xFFFFFFFFL;
}

unsigned swap16(unsigned v)
{
    return ((v & 0xFF) << 8) | ((v >> 8) & 0xFF);
}

unsigned char reverse_bits(unsigned char b)
{
    unsigned char r = 0;
    int i;
    for (i = 0; i < 8; i++) {
        r = (r << 1) | (b & 1);
        b >>= 1;
    }
    return r;
}

int popcount32(unsigned long v)
{
    int n = 0;
    while (v) {
        v &= v - 1;
        n++;
    }
    return n;
}

int parity(unsigned char b)
{
    b ^= b >> 4;
    b ^= b >> 2;
    b ^= b >> 1;
    return b & 1;
}

void set_flag(unsigned char n) { flags[n >> 3] |= 1 << (n & 7); }
void clear_flag(unsigned char n) { flags[n >> 3] &= ~(1 << (n & 7)); }
int test_flag(unsigned char n) { return (flags[n >> 3] >> (n & 7)) & 1; }

int main()
{
    int i, n;

    u.l = 0x12345678L;
    if (u.b[0] != 0x78 || u.b[3] != 0x12) return 1;
    if (u.w[0] != 0x5678 || u.w[1] != 0x1234) return 2;
    u.b[1] = 0xAB;
    if (u.l != 0x1234AB78L) return 3;
    if (rotl32(0x80000001L, 1) != 3 || rotl32(0x12345678L, 8) != 0x34567812L) return 4;
    if (rotl32(0xF0000000L, 36) != 0xFL) return 5;
    if (swap16(0xBEEF) != 0xEFBE) return 6;
    if (reverse_bits(0x01) != 0x80 || reverse_bits(0xB4) != 0x2D) return 7;
    if (popcount32(0xFFFFFFFFL) != 32 || popcount32(0x80000001L) != 2 || popcount32(0) != 0) return 8;
    if (parity(0x07) != 1 || parity(0xFF) != 0) return 9;
    for (i = 0; i < 256; i += 3)
        set_flag(i);
    clear_flag(9);
    n = 0;
    for (i = 0; i < 256; i++)
        n += test_flag(i);
    if (n != 85 || test_flag(9) || !test_flag(255) || test_flag(254)) return 10;
    return 0;
}
