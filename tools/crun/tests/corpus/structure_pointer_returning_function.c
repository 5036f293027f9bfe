/* A function defined to return a structure pointer, with no declaration before it: its result
   is assigned, reached with "->" and stepped by the structure's size; likewise a function only
   declared before its use. */
struct s { int i; int j; };
struct s ga[3];

struct s *get()
{
    return &ga[1];
}

struct s *later();

int main()
{
    struct s *p;
    ga[1].i = 5;
    ga[1].j = 6;
    ga[2].i = 7;
    p = get();
    if (p != &ga[1]) return 1;
    if (get()->i != 5) return 2;
    if (get()->j != 6) return 3;
    p = get() + 1;
    if (p->i != 7) return 4;
    p = later() + 1;
    if (p != &ga[1]) return 5;
    if (later()->i != 0) return 6;
    return 0;
}

struct s *later()
{
    return ga;
}
