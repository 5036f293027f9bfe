/* Chained assignment whose inner target is an element, an object reached through a pointer
   or a structure member (a bit field too): the outer target gets the value stored, typed by
   the inner target. */
char ca[5];
unsigned char uca[3];
int ia[5];
int *ip, *iq;
long la[4];
long l;
char *cp;
struct pair { int x; int y; long l; } s;
/* As the checks below expect, a holds -4 to 3, h 0 to 15 and t 0 to 511. */
struct bits { int a : 3; unsigned h : 4; unsigned t : 9; int z; } b, *bp;

int main()
{
    int x, j, y;
    j = 2;
    y = 300;
    x = ca[j] = -3;
    if (x != -3) return 1;
    if (ca[2] != -3) return 2;
    ia[0] = 11;
    ip = &ia[0];
    iq = &ia[4];
    *ip = *iq = 0;
    /* The store goes through ip and must leave the pointer itself unchanged. */
    if (ip != &ia[0]) return 3;
    if (ia[0] != 0 || ia[4] != 0) return 4;
    ia[0] = 5;
    ia[1] = ia[3] = 0;
    if (ia[0] != 5 || ia[1] != 0 || ia[3] != 0) return 5;
    s.x = 1;
    s.y = 2;
    s.x = s.y = 0;
    if (s.x != 0 || s.y != 0) return 6;
    cp = &ca[1];
    x = *cp = -3;
    if (x != -3 || ca[1] != -3) return 7;
    l = la[j] = 7;
    if (l != 7L || la[2] != 7L) return 8;
    l = s.l = 99999L;
    if (l != 99999L || s.l != 99999L) return 9;
    la[0] = la[j] = 99999L;
    if (la[0] != 99999L || la[2] != 99999L) return 10;
    *ip = *iq = y;
    if (ia[0] != 300 || ia[4] != 300 || ip != &ia[0]) return 11;
    /* The char element keeps 300 - 256 = 44, and x gets that, not 300. */
    x = ca[j] = y;
    if (x != 44 || ca[2] != 44) return 12;
    x = uca[j] = 255;
    if (x != 255) return 13;
    s.x = s.y = y + 1;
    if (s.x != 301 || s.y != 301) return 14;
    la[1] = la[j] = l;
    if (la[1] != 99999L || la[2] != 99999L) return 15;
    /* The left store's value must survive the second store until the addition. */
    x = (ia[j] = 3) + (ia[1] = 4);
    if (x != 7 || ia[2] != 3 || ia[1] != 4) return 16;
    x = ia[j] += 2;
    if (x != 5 || ia[2] != 5) return 17;
    x = (ia[j] = y) + (ia[1] = j);
    if (x != 302 || ia[2] != 300 || ia[1] != 2) return 18;
    y = 21;
    b.z = 7;
    /* 21 is 16 + 5, so four bits keep 5. */
    x = b.h = y;
    if (x != 5 || b.h != 5) return 19;
    bp = &b;
    /* The low three bits of 21 are 101, which read as signed give -3. */
    x = bp->a = y;
    if (x != -3 || b.a != -3) return 20;
    b.t = b.h = y + 1;
    if (b.h != 6 || b.t != 6) return 21;
    /* h keeps 5 and t keeps 600 - 512 = 88, so the sum is 93; z must still be 7, untouched by the
       stores beside it. */
    x = (b.h = y) + (b.t = 600);
    if (x != 93 || b.t != 88 || b.h != 5 || b.z != 7) return 22;
    x = b.h = 31;
    if (x != 15 || b.h != 15) return 23;
    return 0;
}
