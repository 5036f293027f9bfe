/* a structure tag and a variable (or function) of the same name are two names: C keeps tags */
/* apart from other names, at file level and in a block */
struct s {
    int x;
    char y;
} s;

int n;
struct n { int a; long b; };
struct n nv;

int k(void);
struct k { char c; };
int k(void) { return 5; }

int main()
{
    struct s *p;
    struct q { int z; } q;
    s.x = 3;
    if (s.x != 3) return 1;
    p = &s;
    p->y = 4;
    if (s.y != 4) return 2;
    if (sizeof(struct s) != 3) return 3;
    if (sizeof(s) != 3) return 4;
    n = 4;
    nv.b = 100000L;
    if (nv.b != 100000L || n != 4) return 5;
    if (sizeof(struct n) != 6) return 6;
    q.z = 9;
    if (q.z != 9) return 7;
    {
        int q;
        struct q w;
        q = 2;
        w.z = q + 1;
        if (w.z != 3) return 8;
    }
    if (k() != 5) return 9;
    return 0;
}
