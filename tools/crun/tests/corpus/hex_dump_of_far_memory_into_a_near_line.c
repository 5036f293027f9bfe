/* a monitor's memory dump: bytes read from a far area are formatted into a near output line
   (address, hex bytes, printable characters) by helpers that take a near cursor into the line
   and return it advanced; the lines are checked against expected text and summed */
#define BYTES 8

typedef near char *ncur;
typedef far const unsigned char *fbytes;

far unsigned char memory[24];
near char out[40];
static const char hexdigits[] = "0123456789ABCDEF";

ncur put_hex(ncur at, unsigned v, int digits)
{
    int shift = (digits - 1) * 4;
    for (; shift >= 0; shift -= 4) *at++ = hexdigits[(v >> shift) & 15];
    return at;
}

ncur put_char(ncur at, char c) { *at++ = c; return at; }

ncur dump_line(ncur at, unsigned address, fbytes p, int n)
{
    int i;
    at = put_hex(at, address, 4);
    at = put_char(at, ':');
    for (i = 0; i < n; i++) {
        at = put_char(at, ' ');
        at = put_hex(at, p[i], 2);
    }
    at = put_char(at, ' ');
    for (i = 0; i < n; i++) {
        unsigned char c = p[i];
        at = put_char(at, (char)(c >= 32 && c < 127 ? c : '.'));
    }
    *at = 0;
    return at;
}

int same(ncur a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

unsigned line_sum(ncur s)
{
    unsigned sum = 0;
    while (*s) sum = sum * 3 + (unsigned char)*s++;
    return sum;
}

int main()
{
    int i;
    ncur end;
    fbytes at;
    unsigned sums[3];

    for (i = 0; i < 24; i++) memory[i] = (unsigned char)(i < 8 ? 'A' + i : i * 13);
    end = dump_line(out, 0x1F00, memory, BYTES);
    if (!same(out, "1F00: 41 42 43 44 45 46 47 48 ABCDEFGH")) return 1;
    if (end - out != 38 || *end != 0) return 2;
    sums[0] = line_sum(out);
    at = memory + BYTES;
    end = dump_line(out, 0x1F08, at, BYTES);
    if (!same(out, "1F08: 68 75 82 8F 9C A9 B6 C3 hu......")) return 3;
    sums[1] = line_sum(out);
    at += BYTES;
    end = dump_line(out, 0x1F10, at, 3);
    if (!same(out, "1F10: D0 DD EA ...")) return 4;
    sums[2] = line_sum(out);
    if (sums[0] == sums[1] || sums[1] == sums[2]) return 5;
    memory[1] = 0;
    dump_line(out, 0xABCD, memory, 2);
    if (!same(out, "ABCD: 41 00 A.")) return 6;
    if (put_hex(out, 0xBEEF, 4) != out + 4 || out[0] != 'B' || out[3] != 'F') return 7;
    return 0;
}
