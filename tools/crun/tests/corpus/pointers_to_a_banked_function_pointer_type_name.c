/* A pointer to a type name of a banked pointer to function ("bhandler *t" for "typedef banked
   int (*bhandler)(int);") points to three-byte banked code pointers: as a parameter (in a
   prototype too), a local and an object it steps over them by three bytes, reads them whole and
   calls through them; "banked bhandler *t" is a banked pointer over them, which takes a table of
   them in a bank. */
typedef banked int (*bhandler)(int);

int inc(int a) { return a + 1; }
int dbl(int a) { return a * 2; }
int neg(int a) { return -a; }

banked bhandler ops[3];
banked bhandler *gb;
bhandler *gp;

int run(banked bhandler *t, int i, int v) { return t[i](v); }
int walk(bhandler *t, int i, int v);

int main()
{
    bhandler loc[3];
    banked bhandler *b;
    bhandler *t;
    bhandler h;
    ops[0] = dbl;
    ops[1] = inc;
    ops[2] = neg;
    if (run(ops, 1, 5) != 6) return 1;
    b = ops;
    if (b[2](5) != -5 || (*b)(5) != 10) return 2;
    b++;
    if ((*b)(7) != 8 || (*(b + 1))(7) != -7) return 3;
    if (sizeof(*b) != sizeof(bhandler)) return 4;
    loc[0] = neg;
    loc[1] = dbl;
    loc[2] = inc;
    t = loc;
    if ((*t)(3) != -3 || t[2](3) != 4) return 5;
    t++;
    if ((*t)(3) != 6 || (t + 1)[0](3) != 4) return 6;
    h = t[-1];
    if (h(4) != -4) return 7;
    t[0] = inc;
    if (loc[1](3) != 4) return 8;
    if (walk(loc, 2, 9) != 10) return 9;
    gb = ops + 2;
    gp = loc;
    if (gb[0](1) != -1 || gp[1](1) != 2) return 10;
    return 0;
}

int walk(bhandler *t, int i, int v) { return t[i](v); }
