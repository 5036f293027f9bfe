/* parser options: -b */
/* a local array of structures with data banked by default: its members by constant index,
   through a pointer and by variable index reach the same frame bytes. */
struct pt { int x; char name[4]; long w; };
long take(long *p) { return *p; }
int main()
{
    struct pt pts[3];
    struct pt one;
    struct pt *p;
    int i;
    pts[2].w = 5;
    pts[2].w++;
    pts[2].w += 3;
    if (pts[2].w != 9) return 1;
    pts[1].name[2] = 'q';
    if (pts[1].name[2] != 'q') return 2;
    if (take(&pts[2].w) != 9) return 3;
    p = &pts[2];
    if (p->w != 9) return 4;
    p = pts;
    p[1].x = 44;
    if (pts[1].x != 44) return 5;
    one.w = 70000L;
    one.x = -1;
    if (one.w != 70000L || one.x != -1) return 6;
    one.name[0] = 0;
    if (one.name[0]) return 7;
    i = 1;
    pts[i].name[i] = 'z';
    if (pts[1].name[1] != 'z') return 8;
    if (pts[0].x + pts[1].x != pts[1].x + pts[0].x) return 9;
    return 0;
}
