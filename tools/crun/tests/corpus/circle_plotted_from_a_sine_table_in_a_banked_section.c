/* points of a circle plotted from a sine table kept as a constant in a user section with the
   bank attribute: the table is read directly, through a banked pointer to constant data handed
   to the lookup routine, and through a structure in common memory that holds a banked pointer
   into it; the points go into a section table without the bank attribute */
.sname user_section_2 trig,BANK
.sname user_section_3 plot

/* sin of 0..90 degrees in steps of 6, scaled by 127 */
user_2 const signed char sine[16] = {
    0, 13, 26, 39, 52, 64, 75, 85, 94, 103, 110, 116, 121, 124, 126, 127
};
user_2 const unsigned char steps = 6;

struct wave {
    banked const signed char *table;
    int last;
};

struct point {
    int x, y;
};

user_3 struct point points[12];
user_3 int npoints;

struct wave wave = { sine, 15 };

/* sin of a whole number of degrees that is a multiple of 6, any quadrant */
int sin6(banked const signed char *t, int deg)
{
    int q, i;
    while (deg < 0) deg += 360;
    deg %= 360;
    q = deg / 90;
    i = (deg % 90) / steps;
    switch (q) {
    case 0: return t[i];
    case 1: return t[15 - i];
    case 2: return -t[i];
    default: return -t[15 - i];
    }
}

int cos6(int deg) { return sin6(wave.table, deg + 90); }

void plot(int r, int deg)
{
    banked struct point *p = &points[npoints++];
    p->x = (int)((long)r * cos6(deg) / 127);
    p->y = (int)((long)r * sin6(sine, deg) / 127);
}

int mirror_ok(void)
{
    int i;
    for (i = 0; i < 6; i++)
        if (points[i].x != -points[i + 6].x || points[i].y != -points[i + 6].y) return 0;
    return 1;
}

int main()
{
    int d;
    banked const signed char *w = wave.table;

    if (w != sine || w[wave.last] != 127 || *(w + 5) != 64) return 1;
    if (sin6(sine, 30) != 64 || sin6(w, 150) != 64 || sin6(w, 210) != -64 || sin6(w, -30) != -64) return 2;
    if (cos6(0) != 127 || cos6(180) != -127 || cos6(60) != 64 || cos6(90) != 0) return 3;

    for (d = 0; d < 360; d += 30) plot(100, d);
    if (npoints != 12) return 4;
    if (points[0].x != 100 || points[0].y != 0) return 5;
    if (points[3].x != 0 || points[3].y != 100) return 6;
    if (points[1].x != 86 || points[1].y != 50) return 7;
    if (points[8].x != -50 || points[8].y != -86) return 8;
    if (!mirror_ok()) return 9;

    wave.table = sine + 5;
    wave.last = 10;
    if (wave.table[wave.last] != 127 || wave.table[-5] != 0) return 10;
    return 0;
}
