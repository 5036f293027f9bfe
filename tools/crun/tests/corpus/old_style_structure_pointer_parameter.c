/* A K&R-style function copies a member through its structure pointer into k. */
struct s {
    int a;
};
struct s v;
int k;

void f(p)
struct s *p;
{
    k = p->a;
}

int main()
{
    v.a = 6;
    f(&v);
    if (k != 6) return 1;
    return 0;
}
