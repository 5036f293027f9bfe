/* CRC-16/CCITT bit by bit and CRC-32 through a table built at start-up */
unsigned long crc_table[256];

/* Must run before crc32, which reads crc_table and never fills it. */
void crc32_init()
{
    unsigned long c;
    int n, k;

    /* Entry n is what eight shift steps make of the byte n, so crc32 can take a whole byte at
       once. For n = 128 seven plain shifts leave 1 and the eighth gives 0xEDB88320. */
    for (n = 0; n < 256; n++) {
        c = (unsigned long)n;
        for (k = 0; k < 8; k++) {
            if (c & 1)
                c = 0xEDB88320L ^ (c >> 1);
            else
                c = c >> 1;
        }
        crc_table[n] = c;
    }
}

unsigned long crc32(const char *buf, int len)
{
    unsigned long c = 0xFFFFFFFFL;
    int i;

    for (i = 0; i < len; i++)
        c = crc_table[(c ^ (unsigned char)buf[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFL;
}

unsigned crc16_ccitt(const unsigned char *p, int len)
{
    unsigned crc = 0xFFFF;
    int bit;

    while (len--) {
        /* The register shifts left, so a byte enters at bits 8 to 15, and the top bit is tested
           before the shift moves it out. */
        crc ^= (unsigned)*p++ << 8;
        for (bit = 0; bit < 8; bit++) {
            if (crc & 0x8000)
                crc = (crc << 1) ^ 0x1021;
            else
                crc <<= 1;
        }
    }
    return crc & 0xFFFF;
}

unsigned char adler_a, adler_b;

/* Both sums wrap at 256 in their unsigned char globals: for "abcde" they reach 495 and 1475, kept
   as 0xEF and 0xC3. */
unsigned fletcher8(const char *s)
{
    adler_a = 0;
    adler_b = 0;
    while (*s) {
        adler_a += *s++;
        adler_b += adler_a;
    }
    return ((unsigned)adler_b << 8) | adler_a;
}

char digits[] = "123456789";
char fox[] = "The quick brown fox jumps over the lazy dog";

int strlen_(const char *s)
{
    const char *p = s;
    while (*p)
        p++;
    return p - s;
}

int main()
{
    crc32_init();
    if (crc_table[1] != 0x77073096L)
        return 1;
    if (crc_table[255] != 0x2D02EF8DL)
        return 2;
    if (crc32(digits, 9) != 0xCBF43926L)
        return 3;
    if (crc32(fox, strlen_(fox)) != 0x414FA339L)
        return 4;
    if (crc16_ccitt((unsigned char *)digits, 9) != 0x29B1)
        return 5;
    if (crc16_ccitt((unsigned char *)fox, 0) != 0xFFFF)
        return 6;
    if (fletcher8("abcde") != 0xC3EF)
        return 7;
    return 0;
}
