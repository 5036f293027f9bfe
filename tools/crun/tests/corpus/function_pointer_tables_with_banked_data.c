/* parser options: -b */
/* tables of function pointers with data placed in a bank by default: initialised tables,
   tables inside structures and a table filled at run time, all called through. */
int f0(int x) { return x + 1; }
int f1(int x) { return x + 2; }
struct ops { int (*f)(); int k; };
struct ops o = { f0, 5 };
struct ops tab[2] = { { f1, 6 }, { f0, 7 } };
int (*fps[3])() = { f1, f0, f1 };
int (*uninit[3])();
int main()
{
    int i, s;
    if ((*o.f)(1) != 2 || o.k != 5) return 1;
    if ((*tab[0].f)(1) != 3 || tab[1].k != 7) return 2;
    i = 1;
    if ((*tab[i].f)(1) != 2) return 3;
    s = 0;
    for (i = 0; i < 3; i++) s += (*fps[i])(10);
    if (s != 12 + 11 + 12) return 4;
    for (i = 0; i < 3; i++) uninit[i] = fps[2 - i];
    if ((*uninit[1])(0) != 1 || (*uninit[0])(0) != 2) return 5;
    return 0;
}
