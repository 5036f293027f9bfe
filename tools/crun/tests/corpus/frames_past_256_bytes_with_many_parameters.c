/* frames past 256 bytes: parameters and locals beyond the reach of 8-bit offsets */
struct rec {
    char name[20];
    int vals[130];
    long total;
    unsigned char flags;
};

struct rec table[3];
long glong[300];
int gint[400];
unsigned char gbytes[600];

/* Fills three local arrays, sums them with the parameters, then takes off the last element of each
   array, so the far ends are read once more by constant index. */
long mix(int a, long b, char c, unsigned int d, long e, int f, char *p, unsigned char g, long h)
{
    char pad[300];
    int lv[140];
    long ll[40];
    int i;
    long acc;
    unsigned char k;
    /* The mask keeps values within 0 to 127, so the sum does not depend on whether char is signed. */
    for (i = 0; i < 300; i++) pad[i] = (char)(i & 0x7f);
    for (i = 0; i < 140; i++) lv[i] = i * 3 - a;
    for (i = 0; i < 40; i++) ll[i] = (long)i * b;
    acc = 0;
    for (i = 0; i < 300; i++) acc += pad[i];
    for (i = 0; i < 140; i++) acc += lv[i];
    for (i = 0; i < 40; i++) acc += ll[i];
    k = g;
    /* c + d is unsigned, 3 + 40000 = 40003, and e then makes the rest of the sum long. */
    acc += c + d + e + f + *p + k + h;
    acc -= pad[299] + lv[139] + ll[39];
    return acc;
}

int deep_locals(int n)
{
    int a[150];
    char s[10];
    int x, y, z;
    long big;
    x = n; y = n * 2; z = n * 3;
    big = 100000L;
    a[0] = x; a[149] = y;
    s[0] = 'a'; s[9] = 'z';
    big += a[0] + a[149] + z + s[9] - s[0];
    /* Taking off the 100000 brings the value back into int range: for n = 10 it leaves 10 + 20 +
       30 + 25 = 85. */
    return (int)(big - 100000L);
}

/* Every level has its own array, which must survive the deeper call because it is read only after
   that call returns. */
int recurse_big(int depth)
{
    int local[130];
    int i, r;
    for (i = 0; i < 130; i++) local[i] = depth + i;
    if (depth == 0) return local[129];
    r = recurse_big(depth - 1);
    /* Adds depth + (depth + 129) - (depth + 64), that is depth + 65, to the deeper result; from
       depth 5 the total is 129 + 5 * 65 + 15 = 469. */
    return r + local[0] + local[129] - local[64];
}

int main()
{
    long r;
    char ch;
    int i;
    unsigned int ui;
    long lsum;
    ch = 5;
    r = mix(7, 1000L, 3, 40000, 70000L, -9, &ch, 200, -123456L);
    /* pad sum: 300 bytes of i&127: 2*8128 + sum(0..43)=946 -> 17202 */
    /* lv: 3*sum(0..139) - 7*140 = 3*9730 - 980 = 28210 */
    /* ll: 1000*780 = 780000 */
    /* extras: 3 + 40000 + 70000 - 9 + 5 + 200 - 123456 = -13257 */
    /* minus: 299&127=43, lv[139]=410, ll[39]=39000 -> 39453 */
    if (r != 17202L + 28210L + 780000L - 13257L - 39453L) return 1;
    if (deep_locals(10) != 10 + 20 + 30 + 25) return 2;
    if (recurse_big(5) != 129 + 5*(129-64) + (1+2+3+4+5)) return 3;
    for (i = 0; i < 300; i++) glong[i] = (long)i * 70000L;
    for (i = 0; i < 400; i++) gint[i] = i - 200;
    for (i = 0; i < 600; i++) gbytes[i] = (unsigned char)i;
    lsum = 0;
    /* The division gives back the index, so the sum is that of 0 to 299, 44850. */
    for (ui = 0; ui < 300; ui++) lsum += glong[ui] / 70000L;
    if (lsum != 44850L) return 4;
    lsum = 0;
    /* The char index is widened before 300 is added; the elements read are 100 to 199, which sum
       to 14950. */
    for (ch = 0; ch < 100; ch++) lsum += gint[ch + 300];
    if (lsum != 14950L) return 5;
    lsum = 0;
    /* The bytes wrap at 256, so 600 of them make two full runs of 32640 and then 0 to 87. The
       index is a long here. */
    for (r = 0; r < 600L; r++) lsum += gbytes[r];
    if (lsum != 2L * 32640L + (long)(87*88/2)) return 6;
    if (glong[299] != 299L * 70000L) return 7;
    if (gint[399] != 199 || gint[0] != -200) return 8;
    for (i = 0; i < 3; i++) {
        int j;
        table[i].name[19] = (char)('A' + i);
        for (j = 0; j < 130; j++) table[i].vals[j] = i * 1000 + j;
        table[i].total = 0;
        for (j = 0; j < 130; j++) table[i].total += table[i].vals[j];
        table[i].flags = (unsigned char)(0x80 | i);
    }
    /* The elements are 2000 + j for j from 0 to 129, so the total is 260000 plus 8385. */
    if (table[2].total != 2L * 1000L * 130L + 8385L) return 9;
    if (table[1].vals[129] != 1129) return 10;
    if (table[2].name[19] != 'C') return 11;
    if (table[2].flags != 0x82) return 12;
    /* Holds only with 2-byte ints, 4-byte longs and no padding: 285 bytes. */
    if (sizeof(struct rec) != 20 + 260 + 4 + 1) return 13;
    /* The same member of neighbouring elements must lie exactly one structure size apart. */
    if (&table[1].flags - &table[0].flags != (int)sizeof(struct rec)) return 14;
    return 0;
}
