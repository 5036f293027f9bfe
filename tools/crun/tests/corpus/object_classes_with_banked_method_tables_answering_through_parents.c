/* a small object system: each class is a record in a bank with its name, its parent class and
   its handlers; a message is sent by walking from the object's class up through its parents
   until one has a handler for it; objects keep their class as a banked pointer. */
typedef struct object obj;
typedef int (*method)(obj *, int);
typedef banked struct klass *class_ref;

enum { AREA, GROW, DESCRIBE, NMETHODS };

struct klass {
    char *name;
    class_ref parent;
    method handlers[NMETHODS];
    char *verbs[2];         /* what the class answers to, as a menu shows it */
    int instances;
};

struct object {
    class_ref isa;
    int w, h;
};

int shape_area(obj *o, int k) { return 0; }
int shape_describe(obj *o, int k) { return 's' * k; }
int rect_area(obj *o, int k) { return o->w * o->h; }
int rect_grow(obj *o, int k) { o->w += k; o->h += k; return o->w; }
int square_grow(obj *o, int k) { o->w += k; o->h = o->w; return o->w; }
int square_describe(obj *o, int k) { return 'q' * k; }

banked struct klass shape = { "shape", 0, { shape_area, 0, shape_describe }, { "draw", 0 }, 0 };
banked struct klass rect = { "rect", &shape, { rect_area, rect_grow, 0 }, { "fill", "stretch" }, 0 };
banked struct klass square = { "square", &rect, { 0, square_grow, square_describe }, { "tile" }, 0 };

obj things[3];
int lookups;

method find(class_ref k, int sel)
{
    for (; k; k = k->parent) {
        lookups++;
        if (k->handlers[sel]) return k->handlers[sel];
    }
    return 0;
}

int send(obj *o, int sel, int arg)
{
    method m = find(o->isa, sel);
    return m ? m(o, arg) : -1;
}

int same(char *a, char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

/* whether a class or one of its parents answers to a verb */
int answers(class_ref k, char *verb)
{
    int i;
    for (; k; k = k->parent)
        for (i = 0; i < 2; i++)
            if (k->verbs[i] && same(k->verbs[i], verb)) return 1;
    return 0;
}

obj *make(obj *o, class_ref k, int w, int h)
{
    o->isa = k;
    o->w = w;
    o->h = h;
    k->instances++;
    return o;
}

/* the depth of a class below the root, by name */
int depth_of(class_ref k, char *name)
{
    int d;
    if (!k) return -1;
    if (same(k->name, name)) {
        for (d = 0; k->parent; k = k->parent) d++;
        return d;
    }
    return -1;
}

int main(void)
{
    int i, total = 0;
    obj copy;
    make(&things[0], &shape, 0, 0);
    make(&things[1], &rect, 3, 4);
    make(&things[2], &square, 5, 5);
    for (i = 0; i < 3; i++) total += send(&things[i], AREA, 0);
    if (total != 37) return 1;
    if (send(&things[0], GROW, 1) != -1) return 2;
    if (send(&things[1], GROW, 2) != 5 || things[1].h != 6) return 3;
    if (send(&things[2], GROW, 2) != 7 || send(&things[2], AREA, 0) != 49) return 4;
    if (send(&things[1], DESCRIBE, 1) != 's' || send(&things[2], DESCRIBE, 2) != 'q' * 2) return 5;
    if (depth_of(&square, "square") != 2 || depth_of(&rect, "shape") != -1) return 6;
    if (depth_of(things[2].isa->parent->parent, "shape") != 0) return 7;
    copy = things[2];
    copy.isa = copy.isa->parent;          /* the square seen as a plain rectangle */
    if (send(&copy, GROW, 1) != 8 || copy.h != 8 || things[2].w != 7) return 8;
    rect.handlers[AREA] = shape_area;
    if (send(&copy, AREA, 0) != 0 || send(&things[2], AREA, 0) != 0) return 9;
    if (lookups != 16) return 10;
    if (!answers(&square, "stretch") || !answers(&square, "draw") || answers(&rect, "tile")) return 11;
    if (square.verbs[1] || shape.instances != 1 || square.instances != 1 || rect.verbs[1][2] != 'r') return 12;
    return 0;
}
