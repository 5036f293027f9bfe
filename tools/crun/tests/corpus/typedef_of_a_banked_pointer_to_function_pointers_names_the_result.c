/* A typedef with "banked" on a pointer to function pointers names the kind of the pointer a
   function declared with it returns, as one of a banked pointer to function does: the function
   is not made banked by the word, and its three-byte result is read whole. */
typedef banked int (**bfpp)(int);

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
int neg(int v) { return -v; }
int (*ftab[3])(int) = { inc, dbl, neg };

bfpp pick(int i);
bfpp again(bfpp f, int i);

struct holder {
    int k;
    bfpp f;
    int j;
};
struct holder hs;

int main(void)
{
    bfpp f;
    f = pick(1);
    if ((*f)(5) != 10) return 1;
    if (f[1](5) != -5) return 2;
    if ((*pick(0))(5) != 6) return 3;
    if (pick(2)[0](4) != -4) return 4;
    if (sizeof(pick(0)) != sizeof(bfpp)) return 5;
    if (sizeof(*pick(0)) != sizeof(ftab[0])) return 6;
    hs.k = 3;
    hs.j = 4;
    hs.f = pick(2);
    if (hs.k != 3 || hs.j != 4 || (*hs.f)(7) != -7) return 7;
    if ((*again(f, 1))(3) != -3) return 8;
    if (again(pick(0), 2) != pick(2)) return 9;
    return 0;
}

bfpp pick(int i)
{
    return ftab + i;
}

bfpp again(bfpp f, int i)
{
    return f + i;
}
