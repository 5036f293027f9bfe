/* structures inside a function, arrays of them and structures holding arrays and structures
   take brace lists member by member, with braces left out and the rest filled with zeros */
struct point { int x, y; };
struct segment { struct point from, to; char label[4]; };
struct key { char name[6]; int code; int (*handler)(int); };

int up(int v) { return v + 1; }
int down(int v) { return v - 1; }

int length2(struct segment *s)
{
    int dx = s->to.x - s->from.x, dy = s->to.y - s->from.y;
    return dx * dx + dy * dy;
}

int dispatch(char *name, int v)
{
    struct key keys[] = { { "up", 1, up }, { "down", 2, down }, { "" } };
    int i, j;
    for (i = 0; keys[i].name[0]; i++) {
        for (j = 0; name[j] && name[j] == keys[i].name[j]; j++)
            ;
        if (name[j] == 0 && keys[i].name[j] == 0) return keys[i].handler(v) * 10 + keys[i].code;
    }
    return i * 1000 + sizeof keys / sizeof keys[0];
}

int main()
{
    struct point origin = { 0 };
    struct point corner = { 3, -4 };
    struct segment seg = { { 1, 1 }, { 4, 5 }, "ab" };
    struct segment flat = { 0, 0, 6, 8 };
    struct point path[3] = { { 1, 2 }, 3 };
    if (origin.x != 0 || origin.y != 0 || corner.y != -4) return 1;
    if (length2(&seg) != 25 || seg.label[1] != 'b' || seg.label[2] != 0) return 2;
    if (length2(&flat) != 100 || flat.label[0] != 0) return 3;
    if (path[0].y != 2 || path[1].x != 3 || path[1].y != 0 || path[2].x != 0) return 4;
    if (dispatch("up", 5) != 61 || dispatch("down", 5) != 42) return 5;
    if (dispatch("left", 5) != 2003) return 6;
    return 0;
}
