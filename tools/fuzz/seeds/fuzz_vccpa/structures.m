.filename t.c
struct s { int a:3, b:14; char c; struct s *next; struct later *l; };
struct s v, *p, a[2] = {{1, 2, 3}, {4}};
union u { int i; char c; } w;
static struct t { char n[4]; long l; } x = {"ab", 5};
struct later { int z; };
