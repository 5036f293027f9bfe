/* an animator fills banked key frames from easing curves: a curve is looked up by a name that
   lies in a bank, handed back from a function, handed on through three levels of calls, and
   its mirror is found by another function; the lookup itself is reached through a pointer. */
typedef int (*curve)(int t);

struct named_curve {
    char name[8];
    curve fn;
};

banked struct named_curve catalogue[4];
banked int frames[9];
banked char wanted[8];
int samples;

int linear(int t) { samples++; return t; }
int ease_in(int t) { samples++; return t * t / 100; }
int ease_out(int t) { samples++; return 100 - (100 - t) * (100 - t) / 100; }
int hold(int t) { samples++; return t < 100 ? 0 : 100; }

int name_is(banked char *a, banked char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

curve find_curve(banked char *name)
{
    int i;
    for (i = 0; i < 4; i++)
        if (name_is(catalogue[i].name, name)) return catalogue[i].fn;
    return 0;
}

curve mirror(curve c)
{
    if (c == ease_in) return ease_out;
    if (c == ease_out) return ease_in;
    return c;
}

int sample(curve c, int t, int from, int to)
{
    return from + (int)((long)(to - from) * (*c)(t) / 100);
}

void fill_span(curve c, banked int *out, int n, int from, int to)
{
    int i;
    for (i = 0; i < n; i++) out[i] = sample(c, i * 100 / (n - 1), from, to);
}

int animate(curve c, int from, int to)
{
    if (!c) return 0;
    fill_span(c, frames, 9, from, to);
    return 9;
}

void enter(banked struct named_curve *e, char *name, curve fn)
{
    int i = 0;
    while ((e->name[i] = name[i]) != 0) i++;
    e->fn = fn;
}

void ask(char *name)
{
    int i = 0;
    while ((wanted[i] = name[i]) != 0) i++;
}

int main()
{
    curve (*lookup)(banked char *) = find_curve;
    curve c;
    int back = 1;

    enter(&catalogue[0], "linear", linear);
    enter(&catalogue[1], "in", ease_in);
    enter(&catalogue[2], "out", ease_out);
    enter(catalogue + 3, "hold", hold);

    ask("in");
    c = (*lookup)(wanted);
    if (c != ease_in || animate(c, 0, 800) != 9) return 1;
    if (frames[0] != 0 || frames[4] != 200 || frames[8] != 800 || samples != 9) return 2;

    c = back ? mirror(c) : c;
    if (c != ease_out || animate(c, 800, 0) != 9) return 3;
    if (frames[4] != 200 || frames[2] != 448) return 4;

    ask("hold");
    if (animate(lookup(wanted), -50, 50) != 9 || frames[7] != -50 || frames[8] != 50) return 5;
    ask("wobble");
    if (lookup(wanted) != 0 || animate(lookup(wanted), 0, 1) != 0) return 6;
    ask("linear");
    if (mirror(find_curve(wanted)) != linear) return 7;
    animate(mirror(find_curve(wanted)), 10, 90);
    if (frames[1] != 19 || frames[6] != 70 || samples != 36) return 8;
    return 0;
}
