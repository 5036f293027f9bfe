/* sensor calibration: the calibration records lie in a plain user section and the raw samples
   in one with the bank attribute; a channel structure in common memory holds a pointer to its
   record and a banked pointer to its samples, and helpers reach both through the members; the
   factory records are constants copied in, and a static local in the section keeps the count
   of calibrations */
.sname user_section_3 calib
.sname user_section_4 samples,BANK

struct cal {
    int offset;
    int gain_num, gain_den;
    const char *unit;
};

struct channel {
    const char *name;
    struct cal *cal;
    banked int *raw;
    int n;
};

const struct cal factory[3] = {
    { -12, 3, 2, "C" },
    { 100, 1, 4, "kPa" },
    { 0, 5, 1, "mV" }
};

user_3 struct cal cals[3];
user_4 int raw_temp[4] = { 52, 60, 68, 76 };
user_4 int raw_press[4];
user_4 int raw_volt[4] = { 1, 2, 3, 4 };

struct channel channels[3] = {
    { "temp", &cals[0], raw_temp, 4 },
    { "press", &cals[1], raw_press, 4 },
    { "volt", &cals[2], raw_volt, 4 }
};

int calibrations(void)
{
    static user_3 int count;
    return ++count;
}

void calibrate(struct channel *c, const struct cal *from)
{
    *c->cal = *from;
    calibrations();
}

int scaled(const struct channel *c, int i)
{
    struct cal *k = c->cal;
    return (int)((long)(c->raw[i] + k->offset) * k->gain_num / k->gain_den);
}

long total(struct channel *c)
{
    long s = 0;
    banked int *p = c->raw;
    while (p < c->raw + c->n) s += *p++;
    return s;
}

int main()
{
    int i;
    struct channel *c;

    for (i = 0; i < 3; i++) calibrate(&channels[i], &factory[i]);
    if (calibrations() != 4) return 1;
    if (cals[1].offset != 100 || channels[1].cal->gain_den != 4 || channels[2].cal->unit[1] != 'V') return 2;

    for (i = 0; i < 4; i++) raw_press[i] = 900 + i * 20;
    c = &channels[0];
    if (scaled(c, 0) != 60 || scaled(c, 3) != 96) return 3;
    c++;
    if (scaled(c, 2) != 260 || total(c) != 3720L) return 4;
    if (scaled(channels + 2, 3) != 20 || total(&channels[2]) != 10L) return 5;

    channels[0].cal->offset += 2;
    if (cals[0].offset != -10 || scaled(&channels[0], 1) != 75) return 6;
    channels[2].raw[0] = -3;
    if (raw_volt[0] != -3 || scaled(&channels[2], 0) != -15) return 7;
    channels[1].raw = &raw_temp[1];
    channels[1].n = 2;
    if (total(&channels[1]) != 128L) return 8;
    return 0;
}
