/* shapes as small objects: each kind has a constant table of its operations (banked
   functions), a kind may leave an operation out and take its base kind's through a pointer
   to the base table, and the shape records lie in a bank; generic routines reach the
   operations through the records. */
struct shape;

typedef banked long (*area_fn)(banked struct shape *s);
typedef banked int (*perim_fn)(banked struct shape *s);
typedef banked void (*scale_fn)(banked struct shape *s, int k);

struct shape_ops {
    char tag;
    area_fn area;
    perim_fn perimeter;
    scale_fn scale;
    const struct shape_ops *base;
};

struct shape {
    const struct shape_ops *ops;
    int w, h;
};

banked long rect_area(banked struct shape *s) { return (long)s->w * s->h; }
banked int rect_perimeter(banked struct shape *s) { return 2 * (s->w + s->h); }
banked void both_scale(banked struct shape *s, int k) { s->w *= k; s->h *= k; }
banked long tri_area(banked struct shape *s) { return (long)s->w * s->h / 2; }
banked int square_perimeter(banked struct shape *s) { return 4 * s->w; }
banked void width_scale(banked struct shape *s, int k) { s->w *= k; }

const struct shape_ops rect_ops = { 'R', rect_area, rect_perimeter, both_scale, 0 };
const struct shape_ops square_ops = { 'S', 0, square_perimeter, 0, &rect_ops };
const struct shape_ops tri_ops = { 'T', tri_area, 0, width_scale, 0 };

banked struct shape shapes[4];

/* the operation of a kind or of the nearest base kind that has it */
area_fn find_area(const struct shape_ops *o)
{
    while (o && !o->area) o = o->base;
    return o ? o->area : 0;
}

long area_of(banked struct shape *s)
{
    area_fn f = find_area(s->ops);
    return f ? f(s) : -1L;
}

int perimeter_of(banked struct shape *s)
{
    const struct shape_ops *o = s->ops;
    while (o && !o->perimeter) o = o->base;
    if (!o) return -1;
    return (*o->perimeter)(s);
}

void scale_all(banked struct shape *s, int n, int k)
{
    const struct shape_ops *o;
    for (; n > 0; n--, s++) {
        for (o = s->ops; o; o = o->base)
            if (o->scale) {
                o->scale(s, k);
                break;
            }
    }
}

long total_area(banked struct shape *s, int n)
{
    long t = 0;
    while (n--) t += area_of(s++);
    return t;
}

void make(banked struct shape *s, const struct shape_ops *o, int w, int h)
{
    s->ops = o;
    s->w = w;
    s->h = h;
}

int main()
{
    struct shape extra;
    area_fn a;

    make(&shapes[0], &rect_ops, 3, 4);
    make(&shapes[1], &square_ops, 5, 5);
    make(&shapes[2], &tri_ops, 6, 3);
    make(shapes + 3, &rect_ops, 100, 400);
    if (area_of(&shapes[0]) != 12 || area_of(&shapes[1]) != 25) return 1;
    if (area_of(&shapes[2]) != 9 || area_of(&shapes[3]) != 40000L) return 2;
    if (perimeter_of(&shapes[1]) != 20 || perimeter_of(&shapes[2]) != -1) return 3;
    if (total_area(shapes, 4) != 40046L) return 4;
    if (find_area(&square_ops) != rect_area || find_area(&tri_ops) != tri_area) return 5;
    scale_all(shapes, 3, 2);
    if (shapes[0].w != 6 || shapes[0].h != 8 || shapes[1].w != 10) return 6;
    if (shapes[2].w != 12 || shapes[2].h != 3 || area_of(&shapes[2]) != 18) return 7;
    if (shapes[1].ops->base->tag != 'R' || shapes[2].ops->tag != 'T') return 8;

    make(&extra, &square_ops, 7, 7);
    a = find_area(extra.ops);
    if (a(&extra) != 49 || perimeter_of(&extra) != 28) return 9;
    scale_all(&extra, 1, 3);
    if (area_of(&extra) != 441 || extra.w != 21) return 10;
    return 0;
}
