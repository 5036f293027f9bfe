/* a file-level structure object declared more than once is one object, initialised if a declaration is. */
struct pt { int x; long y; };
struct pt a;
struct pt a;
extern struct pt b;
struct pt b = {3, 40000L};
struct pt b;
struct pt c;
struct pt c = {5, 6L};
static struct pt d;
static struct pt d;
struct pt *p;
struct pt *p;
struct pt arr[3];
extern struct pt arr[3];
struct pt arr[3];

int touch()
{
    extern struct pt a;
    a.x = a.x + 1;
    return a.x;
}

int main()
{
    a.x = 1;
    if (touch() != 2 || a.x != 2) return 1;
    if (b.x != 3 || b.y != 40000L) return 2;
    if (c.x != 5 || c.y != 6L) return 3;
    d.y = 7L;
    if (d.y != 7L) return 4;
    p = &arr[2];
    p->x = 9;
    if (arr[2].x != 9) return 5;
    if (sizeof(arr) != 18) return 6;
    return 0;
}
