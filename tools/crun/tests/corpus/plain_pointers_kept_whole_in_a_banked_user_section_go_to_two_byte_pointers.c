/* plain pointers a user section named with the bank attribute keeps whole (a pointer, a table of
   them, a pointer to arrays) point into common memory: their values, read at their own level,
   go to two-byte pointers (assigned and passed) and are read through there */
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

    p = names[1];
    if (*p != 'c' || second(names[0]) != 'b') return 1;
    y = buf + 1;
    p = y;
    if (*p != 'b' || second(y) != 'c') return 2;
    names[1] = "yes";
    p = names[1];
    if (p[2] != 's') return 3;
    rows = grid;
    grid[1][1] = 5;
    r = rows;
    if (r[1][1] != 5 || r != grid) return 4;
    return 0;
}
