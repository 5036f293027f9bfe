/* parser options: -b */
/* An array of pointers to functions returning structure pointers is stored and read at one
   step. */
struct s { int v; };
struct s g1 = { 4 }, g2 = { 6 };

struct s *get1() { return &g1; }
struct s *get2() { return &g2; }

struct s *(*f[3])();

int main()
{
    int k;
    k = 1;
    f[0] = get1;
    f[1] = get2;
    f[2] = get1;
    if (f[k]()->v != 6) return 1;
    if (f[0]()->v != 4) return 2;
    k = 2;
    if (f[k]()->v != 4) return 3;
    return 0;
}
