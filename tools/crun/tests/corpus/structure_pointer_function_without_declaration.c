/* Checks that the pointer get returns reaches g, stored or used directly. */
struct s {
    int i;
};
struct s g;

struct s *get()
{
    return &g;
}

int main()
{
    struct s *p;
    g.i = 4;
    p = get();
    if (p->i != 4) return 1;
    if (get()->i != 4) return 2;
    return 0;
}
