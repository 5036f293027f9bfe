/* A pointer to pointers to function pointers ("int (***p)(void)"), at file level, on the frame
   with a value and as a parameter: given a table of pointers to function pointers or an
   element's address ("&ftab[1]"), indexed, read through "*", stepped and called through
   ("(**p[0])()", "(***p)()"), and an element stored through it; a parameter of that type is
   declared in a prototype before its definition too. */
int one(void) { return 1; }
int two(void) { return 2; }
int three(void) { return 3; }

int (*fa[3])(void) = { one, two, three };
int (**ftab[3])(void);
int (***gp)(void);

int call2(int (***q)(void));

int call1(int (***q)(void)) { return (***q)(); }

int main()
{
    int (***p)(void) = &ftab[0];
    int (**e)(void);
    ftab[0] = &fa[0];
    ftab[1] = &fa[1];
    ftab[2] = &fa[2];
    if ((**p[2])() != 3) return 1;
    p = &ftab[1];
    if ((**p[0])() != 2) return 2;
    if ((**p[1])() != 3) return 3;
    if ((***p)() != 2) return 4;
    p++;
    if (p != &ftab[2]) return 5;
    if ((**p)() != 3) return 6;
    if ((*p[-1][0])() != 2) return 7;
    gp = ftab;
    if ((**gp[1])() != 2) return 8;
    gp[1] = &fa[2];
    if ((*ftab[1])() != 3) return 9;
    e = *gp;
    if ((*e)() != 1) return 10;
    if (call2(ftab) != 3) return 11;
    if (call1(&ftab[2]) != 3) return 14;
    if (sizeof(*gp) != sizeof(ftab[0])) return 12;
    --gp;
    gp += 2;
    if (gp != &ftab[1]) return 13;
    return 0;
}

int call2(int (***q)(void)) { return (**q[1])(); }
