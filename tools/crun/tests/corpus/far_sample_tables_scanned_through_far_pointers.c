/* a sampler keeps its recordings in far tables; far pointers walk them to find the
   peak, the mean and a smoothed copy, and a type name of a far pointer returns the
   place of the peak. */
typedef far int *fint;

far int left[24];
far int right[24];
far int smooth[24];
int plain_gain[4] = { 1, 2, 3, 4 };

fint peak(fint p, int n)
{
    fint best = p;
    while (--n > 0) {
        p++;
        if (*p > *best) best = p;
    }
    return best;
}

int mean(far int *p, int n)
{
    long sum = 0;
    int i;
    for (i = 0; i < n; i++) sum += p[i];
    return (int)(sum / n);
}

void smooth_into(far int *dst, far int *src, int n)
{
    int i;
    dst[0] = src[0];
    for (i = 1; i < n; i++) dst[i] = (src[i - 1] + src[i]) / 2;
}

void scale(far int *p, int n, int *gain)
{
    far int *end = p + n;
    while (p < end) { *p = *p * gain[0]; p++; }
}

int main()
{
    int i;
    fint top;
    far int *fp;

    for (i = 0; i < 24; i++) {
        left[i] = (i * 7) % 24;
        right[i] = 100 - i * 3;
    }
    top = peak(left, 24);
    if (*top != 23 || top != &left[17]) return 1;
    if (top - left != 17) return 2;
    if (mean(right, 24) != 65) return 3;
    smooth_into(smooth, left, 24);
    if (smooth[1] != 3 || smooth[4] != 24 / 2) return 4;
    fp = right + 20;
    scale(fp, 4, plain_gain + 1);
    if (right[20] != 80 || right[23] != 62 || right[19] != 43) return 5;
    top = peak(right + 10, 14);
    if (top != right + 20 || *top != 80) return 6;
    fp = top;
    fp[-1] = 200;
    if (peak(right, 24) != &right[19]) return 7;
    return 0;
}
