/* parser options: -mc */
/* Under the large code model a function pointer member takes three bytes, while the structure
   holding it stays in common memory with no bank entry: it is read and written at the
   structure's own address, by name, through pointers and in locals. */
int twice(int x) { return 2 * x; }
int thrice(int x) { return 3 * x; }
struct ops { int k; int (*fn)(int); char tag; } o, tab[2];
int call(struct ops *po, int v) { return po->fn(v); }

int main()
{
    struct ops lo;
    int (*g)(int);
    o.k = 7; o.fn = twice; o.tag = 'a';
    if (o.fn(4) != 8) return 1;
    if (o.k != 7 || o.tag != 'a') return 2;
    lo.fn = thrice;
    if (lo.fn(5) != 15) return 3;
    tab[1].fn = thrice; tab[0].fn = twice;
    if (tab[1].fn(2) != 6 || tab[0].fn(2) != 4) return 4;
    if (call(&o, 10) != 20 || call(&tab[1], 10) != 30) return 5;
    g = o.fn;
    if (g(1) != 2) return 6;
    return 0;
}
