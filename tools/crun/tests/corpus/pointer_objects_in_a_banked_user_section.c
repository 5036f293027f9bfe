/* pointer objects in a user section named with the bank attribute: they lie in a bank and are
   reached through their bank entries; each holds a whole three-byte pointer (a plain one, one
   given an address, one given a string kept in the section, a structure pointer, a table) */
.sname user_section_4 bankram,BANK
char buf[4];
int nums[3] = { 10, 20, 30 };
struct pt { int x, y; };
struct pt pts[2];
user_4 char *bp;
user_4 int *ip = &nums[1];
user_4 char *bq = "hey";
user_4 struct pt *sp;
user_4 char *names[2] = { "ab", "cd" };
user_4 int *ptrs[3];
user_4 int after = 1234;

int sum(int *p, int n)
{
    int s = 0;
    while (n--) s += *p++;
    return s;
}

int main()
{
    bp = buf;
    bp[1] = 5;
    if (buf[1] != 5) return 1;
    *bp = 7;
    if (buf[0] != 7) return 2;
    bp++;
    if (*bp != 5 || bp != buf + 1) return 3;
    if (*ip != 20 || ip[1] != 30) return 4;
    ip -= 1;
    if (sum((int *)ip, 3) != 60) return 5;
    if (bq[1] != 'e' || names[1][1] != 'd' || names[0][0] != 'a') return 6;
    sp = &pts[1];
    sp->y = 9;
    sp--;
    sp->x = 4;
    if (pts[1].y != 9 || pts[0].x != 4) return 7;
    ptrs[0] = ip + 2;
    ptrs[2] = ip;
    if (*ptrs[0] != 30 || *ptrs[2] != 10) return 8;
    if (sizeof(bp) != sizeof(ptrs[0])) return 9;
    if (after != 1234) return 10;
    return 0;
}
