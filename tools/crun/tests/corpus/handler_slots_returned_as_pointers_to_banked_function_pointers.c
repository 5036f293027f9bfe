/* An event dispatcher keeps its handlers as banked function pointers in a table on the frame,
   and hands out the slot of one: functions returning a pointer to banked function pointers,
   the word written between the stars or through a type name of such a pointer. A slot is
   called through, stepped, indexed and stored to. */
int add1(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
int neg(int v) { return -v; }

typedef banked int (*bhandler)(int);
typedef bhandler *pslot;

int (* banked *slot(bhandler *t, int k))(int) { return &t[k]; }
pslot slot2(bhandler *t, int k) { return t + k; }
int (* far *slot3(bhandler *t, int k))(int);

int main(void)
{
    bhandler tab[3];
    bhandler *p;
    tab[0] = add1;
    tab[1] = dbl;
    tab[2] = neg;
    p = slot(tab, 1);
    if ((*p)(20) != 40) return 1;
    if ((*slot(tab, 0))(20) != 21) return 2;
    if ((*slot2(tab, 2))(5) != -5) return 3;
    p = slot2(tab, 0);
    if (p[1](7) != 14) return 4;
    *slot(tab, 1) = neg;
    if (tab[1](3) != -3) return 5;
    if (slot2(tab, 1)[1](3) != -3) return 6;
    if ((*(slot3(tab, 0) + 2))(8) != -8) return 7;
    *slot3(tab, 1) = dbl;
    if (tab[1](3) != 6) return 8;
    if (sizeof(*slot(tab, 0)) != sizeof(bhandler)) return 9;
    return 0;
}

int (* far *slot3(bhandler *t, int k))(int) { return t + k; }
