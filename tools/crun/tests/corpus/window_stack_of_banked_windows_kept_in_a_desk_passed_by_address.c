/* a window manager's desk: the windows lie in a bank, the desk in common memory holds banked
   pointers to the top window and to the focused one, and is handed by address through the
   routines that raise, close and hit-test windows; titles are near text reached through a type
   name of a near pointer and a type name one level above it. A scratch window on the stack
   can stand in for a banked one where a choice between the two is made. */
typedef near char *ntitle;
typedef ntitle *ntitles;

struct window {
    ntitle title;
    int x, y, w, h;
    banked struct window *below;
};

typedef banked struct window *wref;
typedef banked wref *wlink;

struct desk {
    wref top;
    wref focus;
    int count;
};

banked struct window pool[5];
near char titles[5][8];
struct desk desk;

ntitle name(int k, const char *s)
{
    ntitle t = titles[k];
    int i = 0;
    while ((t[i] = s[i]) != 0) i++;
    return t;
}

wref open_window(struct desk *d, int k, const char *title, int x, int y)
{
    wref w = &pool[k];
    w->title = name(k, title);
    w->x = x;
    w->y = y;
    w->w = 10;
    w->h = 5;
    w->below = d->top;
    d->top = d->focus = w;
    d->count++;
    return w;
}

/* the link that holds w: the desk's top or the below of the window over it */
wlink link_of(struct desk *d, wref w)
{
    wref banked *l = (wlink)&d->top;  /* the desk lies outside the banks */
    while (*l && *l != w) l = &(*l)->below;
    return l;
}

void raise_window(struct desk *d, wref w)
{
    wref banked *l = link_of(d, w);
    *l = w->below;
    w->below = d->top;
    d->top = d->focus = w;
}

void close_window(struct desk *d, wref w)
{
    *link_of(d, w) = w->below;
    d->count--;
    if (d->focus == w) d->focus = d->top;
}

wref hit(struct desk *d, int x, int y)
{
    wref w;
    for (w = d->top; w; w = w->below)
        if (x >= w->x && x < w->x + w->w && y >= w->y && y < w->y + w->h) return w;
    return 0;
}

int order(struct desk *d, ntitles out)
{
    wref w;
    int n = 0;
    for (w = d->top; w; w = w->below) out[n++] = w->title;
    return n;
}

int main()
{
    wref a, b, c, w;
    ntitle list[5];
    ntitles t;
    struct window scratch;
    banked struct window *pick;
    a = open_window(&desk, 0, "shell", 0, 0);
    b = open_window(&desk, 1, "edit", 5, 2);
    c = open_window(&desk, 2, "clock", 30, 0);
    if (desk.count != 3 || desk.top != c || c->below != b || b->below != a) return 1;
    if (hit(&desk, 6, 3) != b || hit(&desk, 1, 1) != a || hit(&desk, 50, 50) != 0) return 2;
    raise_window(&desk, a);
    if (desk.top != a || a->below != c || c->below != b || b->below != 0) return 3;
    if (hit(&desk, 6, 3) != a || desk.focus != a) return 4;
    t = list;
    if (order(&desk, t) != 3 || t[0] != titles[0] || t[2][0] != 'e') return 5;
    close_window(&desk, a);
    if (desk.count != 2 || desk.top != c || desk.focus != c) return 6;
    close_window(&desk, b);
    if (c->below != 0 || hit(&desk, 6, 3) != 0 || order(&desk, list) != 1) return 7;
    scratch.title = titles[4];
    scratch.w = 0;
    w = hit(&desk, 31, 1);
    pick = w ? w : &scratch;
    if (pick != c || pick->title[1] != 'l') return 8;
    w = hit(&desk, 0, 0);
    pick = w ? w : &scratch;
    if (pick == c || pick->w != 0 || pick->title != titles[4]) return 9;
    return 0;
}
