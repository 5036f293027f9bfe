/* addresses of objects in a plain user section and in one named with the page-zero attribute,
   and of constants, taken with "&" (scalars, structures, members) and kept in plain pointers,
   passed to plain and banked pointer parameters, compared and written through */
.sname user_section_3 work
.sname user_section_5 zpvars,PAGE0

struct pair { int lo, hi; };

user_3 int total;
user_3 struct pair span;
user_5 int ticks;
user_5 struct pair window;
const int limit = 40;
const struct pair bounds = { 2, 9 };

int bump(int *p, int by) { return *p += by; }
int read_far(banked const int *p) { return *p; }
void widen(banked struct pair *w, int by) { w->lo -= by; w->hi += by; }
int width(const struct pair *w) { return w->hi - w->lo; }

int main()
{
    int *ip;
    struct pair *sp;
    const int *cp;
    banked int *bp;

    ip = &total;
    *ip = 5;
    if (bump(&total, 7) != 12 || total != 12) return 1;
    ip = &ticks;
    bump(ip, 3);
    bump(&ticks, 4);
    if (ticks != 7 || ip != &ticks) return 2;

    sp = &span;
    sp->lo = 10;
    sp->hi = 30;
    sp = &window;
    *sp = bounds;
    if (width(&span) != 20 || width(sp) != 7 || window.hi != 9) return 3;
    widen(&window, 2);
    widen(&span, 1);
    if (window.lo != 0 || window.hi != 11 || span.lo != 9 || width(&span) != 22) return 4;

    bp = &total;
    *bp += 1;
    bp = &ticks;
    if (*bp != 7 || total != 13 || read_far(&total) != 13 || read_far(&ticks) != 7) return 5;
    if (read_far(&limit) != 40 || read_far(&bounds.hi) != 9) return 6;
    cp = &limit;
    if (*cp != 40 || bump(&span.hi, 1) != 32) return 7;
    ip = &window.hi;
    if (*ip != 11 || ip != &window.hi || bp != &ticks) return 8;
    return 0;
}
