/* a text view holds a pointer of each kind: a plain one to its source, a banked one to
   its backing store, a near one to a scratch line and a function pointer to its filter;
   views are copied whole, passed by pointer and picked by a function returning a
   pointer to one. */
struct view {
    char *src;
    banked char *store;
    near char *scratch;
    int (*filter)(int);
    int len;
};

char source[10] = "Hello";
banked char backing[2][10];
near char line[10];
struct view views[2];

int upper(int c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
int lower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

void render(struct view *v)
{
    int i;
    for (i = 0; i < v->len; i++) {
        v->scratch[i] = (char)v->filter(v->src[i]);
        v->store[i] = v->scratch[i];
    }
    v->scratch[v->len] = 0;
    v->store[v->len] = 0;
}

struct view *pick(int upper_case)
{
    return upper_case ? &views[1] : &views[0];
}

void retarget(struct view *dst, struct view *from)
{
    *dst = *from;
    dst->store = backing[1];
}

int main()
{
    struct view local;
    struct view *v;

    views[0].src = source;
    views[0].store = backing[0];
    views[0].scratch = line;
    views[0].filter = lower;
    views[0].len = 5;
    retarget(&views[1], &views[0]);
    views[1].filter = upper;
    if (views[1].src != source || views[1].scratch != line || views[1].len != 5) return 1;
    if (views[1].store != backing[1] || views[0].store != backing[0]) return 2;
    render(pick(0));
    if (line[0] != 'h' || backing[0][4] != 'o' || backing[0][5] != 0) return 3;
    v = pick(1);
    render(v);
    if (line[1] != 'E' || backing[1][0] != 'H' || backing[1][4] != 'O') return 4;
    if (backing[0][1] != 'e') return 5;
    local = *v;
    local.len = 3;
    local.src = source + 2;
    local.filter = upper;
    render(&local);
    if (backing[1][0] != 'L' || backing[1][2] != 'O' || backing[1][3] != 0) return 6;
    if (local.store != views[1].store || local.filter != views[1].filter) return 7;
    if (local.scratch[2] != 'O' || *local.store != 'L') return 8;
    return 0;
}
