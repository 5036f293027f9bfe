/* objects of a user section named with the page-zero attribute (scalars, a table, a structure,
   pointer objects and a table of pointers, initialised) beside near objects: reached directly,
   through near pointers to the near objects, through banked pointers, passed, returned, kept in
   structure members and compared */
.sname user_section_5 fastvars,PAGE0
struct pos { int x, y; };

user_5 unsigned char zc = 3;
user_5 int zcount;
user_5 struct pos zpos = { 5, -6 };
user_5 unsigned char ztab[4] = { 9, 8, 7, 6 };
user_5 unsigned char *zwalk;
user_5 char *zname[2] = { "left", "right" };

near unsigned char nbuf[6];
near struct pos npos;
near int ncount = 11;

struct link { near unsigned char *np; banked unsigned char *bp; int len; };

int sum_near(near unsigned char *p, int n)
{
    int s = 0;
    while (n-- > 0) s += *p++;
    return s;
}

int sum_banked(banked unsigned char *p, int n)
{
    int s = 0;
    while (n-- > 0) s += *p++;
    return s;
}

near unsigned char *near_at(int i) { return nbuf + i; }

void move(near struct pos *p, int dx, int dy)
{
    p->x += dx;
    p->y += dy;
}

int main()
{
    struct link l;
    near unsigned char *np;
    near struct pos *pp;
    banked unsigned char *bp;
    int i;

    if (zc != 3 || zcount != 0 || zpos.y != -6 || ztab[3] != 6) return 1;
    if (zname[1][4] != 't' || ncount != 11) return 2;
    zcount = zc * 256;
    zpos.x += zcount;
    if (zpos.x != 773) return 3;

    for (i = 0; i < 6; i++) nbuf[i] = (unsigned char)(i * 3);
    np = nbuf;
    if (sum_near(np, 6) != 45 || np[5] != 15) return 4;
    np = near_at(2);
    if (*np != 6 || np != &nbuf[2] || np - nbuf != 2) return 5;
    *np = 50;
    if (nbuf[2] != 50) return 6;

    pp = &npos;
    move(pp, 4, 7);
    move(&npos, 1, 1);
    if (npos.x != 5 || npos.y != 8) return 7;

    bp = ztab;
    if (sum_banked(bp, 4) != 30 || bp[1] != 8) return 8;
    bp = nbuf;
    if (sum_banked(bp, 3) != 0 + 3 + 50) return 9;

    zwalk = ztab;
    zwalk++;
    if (*zwalk != 8 || zwalk != ztab + 1) return 10;
    zwalk[2] = 1;
    if (ztab[3] != 1) return 11;

    l.np = nbuf + 4;
    l.bp = ztab;
    l.len = 2;
    if (sum_near(l.np, l.len) != 12 + 15) return 12;
    if (sum_banked(l.bp, l.len) != 17) return 13;
    l.np[1] = 1;
    if (nbuf[5] != 1 || l.np != near_at(4)) return 14;
    return 0;
}
