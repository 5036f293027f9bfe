/* a user section named with the page-zero attribute holds its objects only (a banked pointer
   set to a string, plain pointers set to strings, a structure pointer and a table of
   structures), whatever functions follow: the strings lie with the other strings and the code
   in the program; beside structure pointers of a section named with the bank attribute */
.sname user_section_4 saveram,BANK
.sname user_section_5 quick,PAGE0
struct pt { int x, y; };
struct pt pts[3];
user_5 banked char *fast_name = "east";
user_5 char *slow_names[2] = { "west", "north" };
user_4 struct pt *cur = &pts[1];
user_4 struct pt *ring[2];
user_5 struct pt *zp;
user_5 struct pt zpair[2];

void tick(near int *p, int by) { *p += by; }
typedef banked int *bint;
bint largest(bint a, bint b) { return *a > *b ? a : b; }
int sum(struct pt *p) { return p->x + p->y; }
int name_at(banked char *s, int i) { return s[i]; }

int main()
{
    near int n = 4;
    int a = 3, b = 8;

    tick(&n, 2);
    if (n != 6 || *largest(&a, &b) != 8) return 1;
    if (name_at(fast_name, 3) != 't' || slow_names[1][4] != 'h' || slow_names[0][0] != 'w') return 2;
    pts[1].x = 4;
    pts[1].y = 5;
    if (cur->y != 5 || sum((struct pt *)cur) != 9) return 3;
    ring[0] = cur;
    ring[1] = &pts[2];
    ring[1]->x = 7;
    if (pts[2].x != 7 || ring[0] != &pts[1]) return 4;
    zp = pts;
    zp->y = 3;
    zpair[1].x = 11;
    if (pts[0].y != 3 || zpair[1].x != 11) return 5;
    zp = zpair;
    if (zp[1].x != 11 || sum(zp + 1) != 11) return 6;
    fast_name = "south";
    if (fast_name[1] != 'o') return 7;
    return 0;
}
