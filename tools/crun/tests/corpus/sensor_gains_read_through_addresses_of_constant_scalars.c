/* a sensor front end whose calibration lies in constant scalars: a char, ints and a long, some
   declared extern before their definitions; their addresses fill a constant table of pointers,
   banked pointers at file level and static ones in a function, are passed to routines taking
   plain and banked pointers and compared with each other */
extern const int gain;
extern const long full_scale;

const int *const gain_at = &gain;
banked const long *scale_at = &full_scale;

int scaled(banked const int *g, int raw)
{
    return raw * *g / 4;
}

long percent(const long *full, long v)
{
    return v * 100L / *full;
}

const int gain = 12;
const int offset = -40;
const char unit = 'C';
const long full_scale = 80000L;
const int *const params[3] = { &gain, &offset, 0 };
banked const char *unit_at = &unit;

int reading(int raw)
{
    static const int *off = &offset;
    static banked const int *bgain = &gain;
    return scaled(bgain, raw) + *off;
}

int count_set(const int *const *p)
{
    int n = 0;
    while (*p++) n++;
    return n;
}

const int *larger(const int *a, const int *b)
{
    return *a >= *b ? a : b;
}

int main()
{
    const int *l;
    banked const int *bl;

    if (*gain_at != 12 || gain_at != &gain || gain_at != params[0]) return 1;
    if (*scale_at != 80000L || scale_at != &full_scale) return 2;
    if (reading(10) != 30 - 40 || reading(100) != 300 - 40) return 3;
    if (scaled(&gain, 2) != 6 || scaled((banked const int *)params[0], 4) != 12) return 4;
    if (percent(&full_scale, 20000L) != 25L) return 5;
    if (count_set(params) != 2 || *params[1] != -40) return 6;
    l = larger(&gain, &offset);
    if (l != &gain) return 7;
    bl = (banked const int *)larger(params[1], params[1]);
    if (bl != &offset || *bl != -40) return 8;
    if (*unit_at != 'C' || unit_at != &unit) return 9;
    bl = &gain;
    if (bl == &offset || *bl + offset != -28) return 10;
    return 0;
}
