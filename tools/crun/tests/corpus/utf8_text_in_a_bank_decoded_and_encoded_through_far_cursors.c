/* a UTF-8 codec for text copied into a bank: the decoder walks a far byte cursor passed by address,
   code points are counted and folded into a near table, then encoded again into a banked buffer
   through a table of writers chosen by the length of each sequence. */
typedef far unsigned char *cursor;
typedef int (*writer)(cursor *out, long cp);

static const unsigned char sample[] = {
    'A', 0xC3, 0xA9, 'z', 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80, 0xC2, 0xA2, '!', 0xE6, 0x97,
    0xA5, 0x80, 0
};
banked unsigned char text[32];
banked unsigned char copy[32];

/* the next code point, -1 for a byte that cannot start or continue a sequence */
long decode(cursor *at)
{
    unsigned char b = *(*at)++;
    long cp;
    int more, i;
    if (b < 0x80) return b;
    if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; more = 1; }
    else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; more = 2; }
    else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; more = 3; }
    else return -1;
    for (i = 0; i < more; i++) {
        b = **at;
        if ((b & 0xC0) != 0x80) return -1;
        (*at)++;
        cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
}

int put1(cursor *out, long cp) { *(*out)++ = (unsigned char)cp; return 1; }
int put2(cursor *out, long cp)
{
    *(*out)++ = (unsigned char)(0xC0 | (cp >> 6));
    *(*out)++ = (unsigned char)(0x80 | (cp & 0x3F));
    return 2;
}
int put3(cursor *out, long cp)
{
    *(*out)++ = (unsigned char)(0xE0 | (cp >> 12));
    *(*out)++ = (unsigned char)(0x80 | ((cp >> 6) & 0x3F));
    *(*out)++ = (unsigned char)(0x80 | (cp & 0x3F));
    return 3;
}
int put4(cursor *out, long cp)
{
    *(*out)++ = (unsigned char)(0xF0 | (cp >> 18));
    *(*out)++ = (unsigned char)(0x80 | ((cp >> 12) & 0x3F));
    *(*out)++ = (unsigned char)(0x80 | ((cp >> 6) & 0x3F));
    *(*out)++ = (unsigned char)(0x80 | (cp & 0x3F));
    return 4;
}

writer writers[4] = { put1, put2, put3, put4 };

int length_of(long cp)
{
    return cp < 0x80L ? 1 : cp < 0x800L ? 2 : cp < 0x10000L ? 3 : 4;
}

int main(void)
{
    near int lengths[5];
    long points[12];
    long sum = 0;
    cursor in = text, out = copy;
    int n = 0, bad = 0, i, written = 0;
    for (i = 0; i < 5; i++) lengths[i] = 0;
    for (i = 0; i < (int)sizeof sample; i++) text[i] = sample[i];
    while (*in) {
        long cp = decode(&in);
        if (cp < 0) { bad++; continue; }
        points[n++] = cp;
        sum += cp;
        lengths[length_of(cp)]++;
    }
    if (n != 8 || bad != 1) return 1;
    if (points[1] != 0xE9 || points[3] != 0x20AC || points[4] != 0x1F600L) return 2;
    if (points[7] != 0x65E5 || sum != 0x1F600L + 0x65E5 + 0x20AC + 0xE9 + 0xA2 + 'A' + 'z' + '!')
        return 3;
    if (lengths[1] != 3 || lengths[2] != 2 || lengths[3] != 2 || lengths[4] != 1) return 4;
    for (i = 0; i < n; i++)
        written += writers[length_of(points[i]) - 1](&out, points[i]);
    *out = 0;
    if (written != 17 || out - copy != 17) return 5;
    for (i = 0; i < 17; i++)
        if (copy[i] != text[i]) return 6 + i;
    return 0;
}
