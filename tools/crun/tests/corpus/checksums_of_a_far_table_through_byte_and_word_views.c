/* checksums of a packet table kept far: the same bytes summed as bytes and as words through far
   pointers of both types (the word view a cast of the byte view), a block copied to common
   memory and summed again through plain views, and a Fletcher sum and a CRC-8 that must see a
   changed byte. The native check runs with a 16-bit int (int is taken as short there). */
#define N 96

far unsigned char image[N];
unsigned char copy[32];

unsigned sum_bytes(far unsigned char *p, int n)
{
    unsigned s = 0;
    while (n-- > 0) s = (s + *p++) & 0xFFFF;
    return s;
}

unsigned sum_words(far int *w, int n)
{
    unsigned s = 0;
    while (n-- > 0) s = (s + (unsigned)(*w++ & 0xFFFF)) & 0xFFFF;
    return s;
}

unsigned plain_words(int *w, int n)
{
    unsigned s = 0;
    int i;
    for (i = 0; i < n; i++) s = (s + (unsigned)(w[i] & 0xFFFF)) & 0xFFFF;
    return s;
}

unsigned fletcher16(far unsigned char *p, int n)
{
    unsigned a = 0, b = 0;
    while (n-- > 0) {
        a = (a + *p++) % 255;
        b = (b + a) % 255;
    }
    return (b << 8) | a;
}

unsigned char crc8(unsigned char *p, int n)
{
    unsigned char crc = 0;
    int i;
    while (n-- > 0) {
        crc ^= *p++;
        for (i = 0; i < 8; i++) crc = (crc & 0x80) ? (unsigned char)((crc << 1) ^ 0x07) : (unsigned char)(crc << 1);
    }
    return crc;
}

void fill(void)
{
    far unsigned char *p = image;
    int i;
    for (i = 0; i < N; i++) *p++ = (unsigned char)((i * 37 + 11) & 0xFF);
}

int main()
{
    far unsigned char *bp;
    far int *wp;
    unsigned char *cp;
    unsigned bytes, words, expect, f1, f2;
    unsigned char c1, c2;
    int i;
    fill();
    if (image[0] != 11 || image[1] != 48 || image[95] != (unsigned char)((95 * 37 + 11) & 0xFF)) return 1;
    bytes = sum_bytes(image, N);
    expect = 0;
    for (i = 0; i < N; i++) expect += image[i];
    if (bytes != expect) return 2;
    /* the words: each the low byte plus 256 times the high one */
    wp = (far int *)image;
    words = sum_words(wp, N / 2);
    expect = 0;
    for (i = 0; i < N; i += 2) expect = (expect + image[i] + image[i + 1] * 256U) & 0xFFFF;
    if (words != expect) return 3;
    if ((wp[3] & 0xFF) != image[6] || ((wp[3] >> 8) & 0xFF) != image[7]) return 4;
    /* a block copied to common memory, summed through plain views of both types */
    bp = image + 32;
    for (cp = copy; cp < copy + 32; ) *cp++ = *bp++;
    if (plain_words((int *)copy, 16) != sum_words((far int *)(image + 32), 16)) return 5;
    if (sum_bytes(image + 32, 32) != sum_bytes(image, 64) - sum_bytes(image, 32)) return 6;
    f1 = fletcher16(image, N);
    c1 = crc8(copy, 32);
    /* a changed byte changes both */
    wp[20] = wp[20] + 1;
    if (image[40] != (unsigned char)((40 * 37 + 11 + 1) & 0xFF)) return 7;
    f2 = fletcher16(image, N);
    for (i = 0; i < 32; i++) copy[i] = image[32 + i];
    c2 = crc8(copy, 32);
    if (f1 == f2 || c1 == c2) return 8;
    if ((f2 & 0xFF) != (f1 & 0xFF) + 1 && (f2 & 0xFF) != 0) return 9;
    return 0;
}
