/* a sine function built from a constant quarter-wave table of 17 entries: the quadrant picks
   the direction and sign, a constant pointer to the table's last entry folds the second half
   of each half-wave, and a circle of points is traced into banked coordinate tables through
   pointers kept in a structure */
const signed char quarter_wave[17] = {
    0, 12, 25, 37, 49, 60, 71, 81, 90, 98, 106, 112, 117, 122, 125, 126, 127
};
const signed char *const wave_start = quarter_wave;
const signed char *const wave_peak = &quarter_wave[16];

/* angle in 64ths of a turn */
int sine(int angle)
{
    const signed char *p;
    int a = angle & 63;
    int q = a >> 4;
    int i = a & 15;
    if (q & 1) p = wave_peak - i;
    else p = wave_start + i;
    return q >= 2 ? -*p : *p;
}

int cosine(int angle)
{
    return sine(angle + 16);
}

banked int xs[16];
banked int ys[16];

struct trace {
    banked int *x;
    banked int *y;
    int points;
};

void trace_circle(struct trace *t, int radius)
{
    int k;
    for (k = 0; k < t->points; k++) {
        t->x[k] = (int)((long)radius * cosine(k * 4) / 127);
        t->y[k] = (int)((long)radius * sine(k * 4) / 127);
    }
}

const signed char *peak_of(const signed char *table, int n)
{
    const signed char *best = table;
    int i;
    for (i = 1; i < n; i++)
        if (table[i] > *best) best = &table[i];
    return best;
}

int main()
{
    struct trace t;
    int k, sum = 0;

    if (sine(0) != 0 || sine(16) != 127 || sine(32) != 0 || sine(48) != -127) return 1;
    if (sine(8) != 90 || sine(24) != 90 || sine(40) != -90 || sine(56) != -90) return 2;
    if (cosine(0) != 127 || cosine(32) != -127) return 3;
    if (sine(70) != sine(6)) return 4;
    if (peak_of(quarter_wave, 17) != wave_peak) return 5;
    if (peak_of(wave_start, 9) - wave_start != 8) return 6;

    t.x = xs;
    t.y = ys;
    t.points = 16;
    trace_circle(&t, 50);
    if (xs[0] != 50 || ys[0] != 0) return 7;
    if (xs[4] != 0 || ys[4] != 50) return 8;
    if (xs[8] != -50 || ys[12] != -50) return 9;
    if (xs[2] != ys[2] || xs[2] != 35) return 10;
    for (k = 0; k < 16; k++) sum += xs[k] + ys[k];
    if (sum != 0) return 11;
    if (t.x + 4 != &xs[4] || t.y == &ys[1]) return 12;
    return 0;
}
