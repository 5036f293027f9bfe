/* An array moved by an integer is a pointer: its sizeof is a pointer's, whatever the element;
   once indexed or indirected it is the element (or row) again. */
struct st { char c; int i; long l; };
char pc[5];
long la[3];
int m[3][4];
struct st sa[2];
int main()
{
    char lc[7];
    if (sizeof(pc + 1) != sizeof(&pc[1])) return 1;
    if (sizeof(1 + pc) != sizeof(char *)) return 2;
    if (sizeof(pc - 1 + 2) != sizeof(char *)) return 3;
    if (sizeof(lc + 2) != sizeof(char *)) return 4;
    if (sizeof(la + 1) != sizeof(long *)) return 5;
    if (sizeof(m + 1) != sizeof(int (*)[4])) return 6;
    if (sizeof(*(m + 1)) != 4 * sizeof(int)) return 7;
    if (sizeof(m[1] + 1) != sizeof(int *)) return 8;
    if (sizeof(sa + 1) != sizeof(struct st *)) return 9;
    if (sizeof(*(pc + 1)) != 1) return 10;
    if (sizeof((la + 1)[0]) != sizeof(long)) return 11;
    if (sizeof(pc) != 5 || sizeof(lc) != 7 || sizeof(m) != 12 * sizeof(int)) return 12;
    if (sizeof(m[1]) != 4 * sizeof(int)) return 13;
    return 0;
}
