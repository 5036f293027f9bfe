/* readings from a noisy sensor are counted into a far histogram and kept in a far ring of
   the latest values; far pointers walk the histogram to find percentiles, and far pointers
   to far pointers pick the bins a report names. */
#define BINS 32
#define RING 16

far unsigned int hist[BINS];
far int ring[RING];
far struct {
    int count;
    int low;
    int high;
} stats[2];

unsigned int seed;

int reading(void)
{
    seed = (seed * 25173u + 13849u) & 0xFFFFu;
    return (int)((seed >> 8) % 200u) + (int)((seed >> 4) & 15u) - 8;
}

void add(int v, int at)
{
    far unsigned int *bin;
    if (v < 0) v = 0;
    if (v > 199) v = 199;
    bin = hist + v * BINS / 200;
    ++*bin;
    ring[at % RING] = v;
}

/* the lowest bin at which the count reaches part of total, as a bin number */
int percentile(unsigned int total, int part)
{
    far unsigned int *p = hist;
    unsigned int seen = 0, want = (unsigned int)((long)total * part / 100);
    while (p < hist + BINS) {
        seen += *p;
        if (seen >= want) return p - hist;
        p++;
    }
    return -1;
}

int ring_extremes(void)
{
    far int *p;
    stats[1].low = 1000;
    stats[1].high = -1000;
    for (p = &ring[0]; p <= &ring[RING - 1]; p++) {
        if (*p < stats[1].low) stats[1].low = *p;
        if (*p > stats[1].high) stats[1].high = *p;
    }
    return stats[1].high - stats[1].low;
}

int main()
{
    far unsigned int *report[3];
    far unsigned int * far *r;
    unsigned int total = 0, check = 0;
    int i, spread, p10, p50, p90;

    seed = 7;
    for (i = 0; i < 300; i++) add(reading(), i);
    for (i = 0; i < BINS; i++) total += hist[i];
    if (total != 300) return 1;
    p10 = percentile(total, 10);
    p50 = percentile(total, 50);
    p90 = percentile(total, 90);
    if (p10 != 2 || p50 != 9 || p90 != 26) return 2;
    report[0] = &hist[p10];
    report[1] = &hist[p50];
    report[2] = hist + p90;
    for (r = report; r < report + 3; r++) check += **r;
    if (check != 37 || check != hist[p10] + hist[p50] + hist[p90]) return 3;
    stats[0].count = total;
    stats[0].low = p10;
    stats[0].high = p90;
    stats[1] = stats[0];
    if (stats[1].count != 300 || stats[1].high != p90) return 4;
    spread = ring_extremes();
    if (spread != 190 || stats[1].low != 1 || stats[1].count != 300 || ring[5] != 77) return 5;
    if (ring[299 % RING] < stats[1].low || ring[299 % RING] > stats[1].high) return 6;
    (*report[1])--;
    if (percentile(total - 1, 50) < p50 - 1 || hist[p50] + 1 != check - hist[p10] - hist[p90]) return 7;
    return 0;
}
