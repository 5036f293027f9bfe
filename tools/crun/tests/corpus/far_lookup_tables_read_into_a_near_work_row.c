/* a wave generator: quarter-wave and gain tables lie in a bank as constants, a routine
   unfolds them into a near work row that the mixer reads with near pointers, and the
   mixed output goes to a far buffer */
#define QUARTER 8
#define ROW (4 * QUARTER)

/* The extra ninth entry is the crest: wave_at reads q[8] when i is 8 or 24, so the table needs
   QUARTER + 1 values. None exceeds 127, so each value and its negative fit a signed char. */
far const unsigned char quarter_wave[QUARTER + 1] = { 0, 25, 49, 71, 90, 106, 117, 125, 127 };
far const unsigned char gain_steps[4] = { 16, 8, 4, 2 };
near signed char work[ROW];
far int mixed[ROW];

typedef far const unsigned char *ftable;

ftable table_for(int which)
{
    return which ? gain_steps : quarter_wave;
}

/* Unfolds one quarter into a full wave: the second quarter reads the table backwards, and the
   third and fourth repeat the first two negated. For i = 20 the third case gives -q[4], which is
   -90. */
signed char wave_at(ftable q, int i)
{
    /* Wraps the index by masking, which works only while ROW is a power of two. */
    i &= ROW - 1;
    if (i < QUARTER) return (signed char)q[i];
    if (i < 2 * QUARTER) return (signed char)q[2 * QUARTER - i];
    if (i < 3 * QUARTER) return (signed char)-q[i - 2 * QUARTER];
    return (signed char)-q[4 * QUARTER - i];
}

void unfold(near signed char *row, ftable q)
{
    int i;
    for (i = 0; i < ROW; i++) row[i] = wave_at(q, i);
}

/* Adds half of a phase-shifted copy of the row to itself, then scales in sixteenths, so a gain of
   16 leaves the sum unchanged. The peak starts at 0, so a row with no positive output reports 0. */
int mix(far int *out, near signed char *a, int phase, unsigned char gain)
{
    int i, peak = 0;
    for (i = 0; i < ROW; i++) {
        int v = a[i];
        v += a[(i + phase) & (ROW - 1)] / 2;
        v = v * gain / 16;
        out[i] = v;
        if (v > peak) peak = v;
    }
    return peak;
}

long energy(far int *s, int n)
{
    long e = 0;
    while (n-- > 0) {
        /* The cast comes before the product because 190 * 190 = 36100 is too big for a 16-bit int. */
        e += (long)*s * *s;
        s++;
    }
    return e;
}

int main()
{
    ftable q = table_for(0), g = table_for(1);
    near signed char *w;
    int peak, i;
    long e1, e2;

    unfold(work, q);
    if (work[0] != 0 || work[8] != 127 || work[16] != 0 || work[24] != -127) return 1;
    if (work[4] != 90 || work[12] != 90 || work[20] != -90 || work[28] != -90) return 2;
    /* Only the first half is walked, so w[ROW / 2] stays inside the row; samples half a wave apart
       must cancel. */
    for (w = work, i = 0; w < work + ROW / 2; w++, i++)
        if (*w + w[ROW / 2] != 0) return 3;
    if (i != 16) return 4;

    peak = mix(mixed, work, 0, g[0]);
    if (peak != 190 || mixed[8] != 190 || mixed[24] != -190) return 5;
    e1 = energy(mixed, ROW);
    /* A shift of half a wave subtracts instead of adding: 127 - 63 = 64, and a gain of 8 halves
       that to 32. */
    peak = mix(mixed, work, 16, g[1]);
    if (peak != 32 || mixed[8] != 32) return 6;
    e2 = energy(mixed, ROW);
    if (e1 <= e2 * 16) return 7;
    if (g[3] != 2 || q[QUARTER] != 127) return 8;
    if (table_for(1) != gain_steps || table_for(0) + 4 != &quarter_wave[4]) return 9;
    return 0;
}
