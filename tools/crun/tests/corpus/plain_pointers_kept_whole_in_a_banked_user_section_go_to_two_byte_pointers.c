/* plain pointers a user section named with the bank attribute keeps whole (a pointer, a table of
   them, a pointer to arrays) hold a bank byte; these point into common memory, so their values,
   read at their own level, go to two-byte pointers through a cast (assigned and passed) and are
   read through there */
.sname user_section_4 saveram,BANK
char buf[4] = "abc";
user_4 char *names[2] = { "ab", "cd" };
user_4 char *y;
user_4 int (*rows)[2];
int grid[2][2];

int second(char *q) { return q[1]; }

int main()
{
    char *p;
    int (*r)[2];

    p = (char *)names[1];
    if (*p != 'c' || second((char *)names[0]) != 'b') return 1;
    y = buf + 1;
    p = (char *)y;
    if (*p != 'b' || second((char *)y) != 'c') return 2;
    names[1] = "yes";
    p = (char *)names[1];
    if (p[2] != 's') return 3;
    rows = grid;
    grid[1][1] = 5;
    r = (int (*)[2])rows;
    if (r[1][1] != 5 || r != grid) return 4;
    return 0;
}
