/* base64 encoder and decoder with a reverse table built from the alphabet */
static const char b64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
signed char rev[128];
char enc[65];
unsigned char dec[48], back[48];

/* Must run before the first decode, which takes a negative entry as a character outside the
   alphabet. The entries are signed char so that -1 stays negative where plain char is unsigned. */
void build_rev()
{
    int i;
    for (i = 0; i < 128; i++)
        rev[i] = -1;
    for (i = 0; b64[i]; i++)
        rev[b64[i]] = i;
}

int encode(const unsigned char *src, int n, char *out)
{
    char *o = out;
    unsigned long v;

    while (n >= 3) {
        v = ((unsigned long)src[0] << 16) | ((unsigned)src[1] << 8) | src[2];
        *o++ = b64[(v >> 18) & 63];
        *o++ = b64[(v >> 12) & 63];
        *o++ = b64[(v >> 6) & 63];
        *o++ = b64[v & 63];
        src += 3;
        n -= 3;
    }
    /* One or two bytes are left here; src[1] is read only when there are two. */
    if (n) {
        v = (unsigned long)src[0] << 16;
        if (n == 2)
            v |= (unsigned)src[1] << 8;
        *o++ = b64[(v >> 18) & 63];
        *o++ = b64[(v >> 12) & 63];
        *o++ = n == 2 ? b64[(v >> 6) & 63] : '=';
        *o++ = '=';
    }
    *o = 0;
    return o - out;
}

/* Returns the byte count, or -1 at a character outside the alphabet; bytes decoded before it are
   already in out. The text ends at its terminator or the first '='. */
int decode(const char *s, unsigned char *out)
{
    int n = 0, bits = 0;
    unsigned acc = 0;
    char c;

    while ((c = *s++) != 0 && c != '=') {
        if (c < 0 || rev[c] < 0)
            return -1;
        /* Old bits may fall off the top of acc: at most six are still waiting, so twelve matter.
           "TW" gives 19 * 64 + 22 = 1238, and 1238 >> 4 is 77, 'M'. */
        acc = (acc << 6) | rev[c];
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out[n++] = (acc >> bits) & 0xFF;
        }
    }
    return n;
}

int streq(const char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

unsigned char msg[] = "Many hands make light work.";

int main()
{
    int n, i;

    build_rev();
    n = encode(msg, 27, enc);
    if (n != 36)
        return 1;
    if (!streq(enc, "TWFueSBoYW5kcyBtYWtlIGxpZ2h0IHdvcmsu"))
        return 2;
    encode((unsigned char *)"Ma", 2, enc);
    if (!streq(enc, "TWE="))
        return 3;
    encode((unsigned char *)"M", 1, enc);
    if (!streq(enc, "TQ=="))
        return 4;
    n = decode("TWFueSBoYW5kcyBtYWtlIGxpZ2h0IHdvcmsu", dec);
    if (n != 27)
        return 5;
    for (i = 0; i < n; i++)
        if (dec[i] != msg[i])
            return 6;
    if (decode("TW!u", dec) != -1)
        return 7;
    for (i = 0; i < 48; i++)
        dec[i] = 255 - i * 5;
    /* 48 bytes make 64 characters, which with the terminator fill enc exactly. */
    encode(dec, 48, enc);
    if (decode(enc, back) != 48 || back[47] != dec[47] || back[0] != 255)
        return 8;
    return 0;
}
