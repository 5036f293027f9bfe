/* an animation's easing curves: constant tables of steps, a constant table of pointers to them
   and a banked one, kept in a banked structure of curve sets and reached through pointers to
   pointers of each kind; constant scalars give the limits and their addresses are kept too */
const int frames = 8;
const long scale = 100000L;
const int linear[8] = { 0, 14, 28, 43, 57, 71, 86, 100 };
const int ease_in[8] = { 0, 2, 8, 18, 33, 51, 73, 100 };
const int ease_out[8] = { 0, 27, 49, 67, 82, 92, 98, 100 };
const int *const plain_curves[3] = { linear, ease_in, ease_out };
banked const int *const banked_curves[3] = { ease_out, linear, ease_in };

typedef banked const int *bcurve;

struct curve_set {
    const int *const *tabs;
    banked const bcurve *btabs;
    const int *limit;
    int chosen;
};

banked struct curve_set sets[2];

void choose(banked struct curve_set *s, int k)
{
    s->tabs = plain_curves;
    s->btabs = banked_curves;
    s->limit = &frames;
    s->chosen = k;
}

int at(banked struct curve_set *s, int frame)
{
    bcurve c = s->btabs[s->chosen];
    if (frame >= *s->limit) frame = *s->limit - 1;
    return c[frame];
}

bcurve plain_pick(const int *const *tabs, int k)
{
    return (bcurve)tabs[k];
}

long position(bcurve c, int frame, long from, long to)
{
    return from + (to - from) * c[frame] / 100;
}

int main()
{
    static bcurve mid = &linear[4];
    static const int *limit_at = &frames;
    static banked const long *scale_at = &scale;
    bcurve c;
    int i, sum = 0;

    choose(&sets[0], 0);
    choose(sets + 1, 2);
    if (at(&sets[0], 1) != 27 || at(&sets[1], 5) != 51) return 1;
    if (at(sets, 20) != 100 || sets[1].limit != &frames) return 2;
    c = plain_pick(sets[1].tabs, 1);
    if (c != ease_in || c[3] != 18) return 3;
    if (plain_pick(plain_curves, 2) != banked_curves[0]) return 4;
    for (i = 0; i < frames; i++) sum += sets[0].btabs[1][i];
    if (sum != 399) return 5;
    if (*mid != 57 || mid - linear != 4 || mid != plain_pick(plain_curves, 0) + 4) return 6;
    if (*limit_at != 8 || *scale_at != 100000L || scale_at != &scale) return 7;
    if (position(ease_out, 2, 0L, *scale_at) != 49000L) return 8;
    if (position(banked_curves[1], 7, 10L, 20L) != 20L) return 9;
    if (&sets[1].tabs[2][1] != &ease_out[1] || sets[0].tabs[0] != linear) return 10;
    return 0;
}
