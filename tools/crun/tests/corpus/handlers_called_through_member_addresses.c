/* handlers called through the addresses of single function-pointer members: a member's
   address read back with "*", from a named structure, a local one, one reached through a
   pointer, a banked one and one whose member holds a banked handler; the addresses kept in
   pointers (one given at file level), chosen by "?:", compared, returned and passed on; and
   the address of a whole table member read back with "*" and indexed */
typedef int (*op)(int, int);
typedef banked int (*bop)(int, int);

struct box {
    int (*f)(int, int);
    int k;
};

struct bbox {
    banked int (*f)(int, int);
    int k;
};

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }

struct panel {
    int k;
    op ops[2];
};

struct box bx = { sub, 4 };
struct box by = { add, 6 };
banked struct box bb;
struct panel pn;
struct bbox kb;
banked struct bbox kbb;

op *kept = &bx.f;

op *slot_of(int which) { return which ? &bx.f : &by.f; }

int run(int (**slot)(int, int), int a, int b) { return (*slot)(a, b); }
int run_both(op *first, op *second) { return (*first)(9, 2) * 10 + (*second)(9, 2); }
int run_banked(bop *slot, int a, int b) { return (*slot)(a, b); }

int main()
{
    struct box lb;
    struct box *sp;
    op *pf;
    bop *bp;
    banked op *far_slot;
    int pick = 1;

    if ((*kept)(9, 2) != 7 || kept != &bx.f) return 14;
    bb.f = add; bb.k = 5;
    kb.f = sub; kbb.f = add;
    lb.f = add;
    sp = &bx;

    pf = &bx.f;
    if ((*pf)(9, 2) != 7 || pf != &bx.f) return 1;
    if ((*(&bx.f))(9, 2) != 7) return 2;
    if ((*(&sp->f))(9, 2) != 7) return 3;
    if ((*(&bb.f))(9, 2) != 11) return 4;
    if ((*(&lb.f))(9, 2) != 11 || (&lb.f)[0](9, 2) != 11) return 5;
    if ((*(&kb.f))(9, 2) != 7 || (*(&kbb.f))(9, 2) != 11) return 6;
    if (run(&bx.f, 9, 2) != 7 || run(&lb.f, 9, 2) != 11) return 7;
    if (run_both(&bx.f, &lb.f) != 81) return 8;
    bp = &kb.f;
    if ((*bp)(9, 2) != 7 || run_banked(&kb.f, 9, 2) != 7) return 9;
    pf = pick ? &bx.f : &lb.f;
    if ((*pf)(9, 2) != 7 || (*(pick ? &lb.f : &bx.f))(9, 2) != 11) return 10;
    far_slot = &bb.f;
    if ((*far_slot)(9, 2) != 11 || far_slot != &bb.f) return 11;
    sp = &lb;
    if ((**(&sp->f))(9, 2) != 11 || (*slot_of(0))(9, 2) != 11 || slot_of(1) != &bx.f) return 12;
    if (bx.k != 4 || bb.k != 5) return 13;
    pn.ops[0] = add; pn.ops[1] = sub;
    if ((*(&pn.ops))[1](9, 2) != 7 || (*(&pn.ops))[0](9, 2) != 11) return 15;
    return 0;
}
