/* A table of banked function pointers written with the word behind the star, at file level: a
   function returns its entries' addresses, and a pointer to such function pointers steps over
   it. */
banked int sq(int v) { return v * v; }
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }

int (* banked ops[4])(int);

int (* banked *at(int k))(int) { return &ops[k]; }

int main()
{
    int (* banked *p)(int);
    ops[1] = dbl;
    *at(2) = sq;
    *at(3) = inc;
    p = ops + 1;
    if ((*p)(4) != 8) return 1;
    if (p[1](4) != 16) return 2;
    p += 2;
    if ((*p)(4) != 5) return 3;
    return 0;
}
