/* A table of pointers to arrays of structures, at file level, in a bank and on the frame, each
   element reached through "*", indexed as a pointer to rows and stepped by a whole row; the
   table passed to an array parameter of that type, declared before its body too. */
struct s { int a; char c; };

struct s g0[4];
struct s g1[4];
banked struct s b0[4];
struct s (*t[2])[4];
banked struct s (*bt[2])[4];

int sum(struct s (*u[])[4], int i, int j);

int pick(struct s (*u[])[4], int j) { return u[1][0][j].a; }

int main()
{
    struct s (*lt[2])[4];
    struct s (*q)[4];
    int i;
    for (i = 0; i < 4; i++) {
        g0[i].a = i + 1;
        g1[i].a = 10 * (i + 1);
        g1[i].c = 'x';
        b0[i].a = 100 + i;
    }
    t[0] = &g0;
    t[1] = &g1;
    if ((*t[1])[2].a != 30) return 1;
    if (t[0][0][3].a != 4) return 2;
    if ((*t[1])[0].c != 'x') return 3;
    lt[0] = &g1;
    lt[1] = &g0;
    if ((*lt[0])[1].a != 20) return 4;
    if (sum(t, 1, 3) != 40) return 5;
    if (sum(lt, 1, 0) != 1) return 6;
    if (pick(lt, 2) != 3) return 7;
    if (sizeof(t) != 2 * sizeof(struct s (*)[4])) return 8;
    if (sizeof(*t[0]) != 4 * sizeof(struct s)) return 9;
    q = t[1];
    q++;
    if (q != t[1] + 1) return 10;
    bt[1] = &b0;
    if ((*bt[1])[3].a != 103) return 11;
    if (bt[1][0][2].a != 102) return 12;
    return 0;
}

int sum(struct s (*u[])[4], int i, int j) { return (*u[i])[j].a; }
