/* A local structure or union initialised from a structure value (an element, a structure
   through a pointer, one a function points to, another local) takes it as the assignment
   would; a braced list beside it in the same declaration still works. */
struct s { int a; char b; long c; };
union u { int i; char c; };
struct s arr[2] = { {1, 2, 70000L}, {3, 4, -5L} };
union u U1;
struct s *find(int k) { return &arr[k]; }
int first(struct s *p)
{
    struct s v = *p;
    p->a = 99;
    return v.a;
}
int main()
{
    struct s *p = &arr[1];
    struct s w = arr[1];
    if (w.a != 3 || w.b != 4 || w.c != -5L) return 1;
    {
        struct s v = *p, x = { 7, 8, 9L }, y = v;
        if (v.a != 3 || v.c != -5L) return 2;
        if (x.a != 7 || x.b != 8 || x.c != 9L) return 3;
        if (y.a != 3 || y.b != 4) return 4;
    }
    {
        struct s v = *find(0);
        if (v.a != 1 || v.b != 2 || v.c != 70000L) return 5;
        v.a = 11;
        if (arr[0].a != 1) return 6;
    }
    U1.i = 0x1234;
    {
        union u lu = U1;
        if (lu.i != 0x1234) return 7;
    }
    if (first(&arr[0]) != 1 || arr[0].a != 99) return 8;
    return 0;
}
