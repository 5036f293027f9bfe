/* A negative constant index through a pointer reads and writes the element below the one the
   pointer points to, for char, int and long elements and for a pointer loaded from a pointer. */
int ia[4];
char ca[4];
long la[3];
int *p;
char *cp;
int **pp;

int main()
{
    int x;
    char *lq;
    ia[1] = 7;
    p = &ia[2];
    x = p[-1];
    if (x != 7) return 1;
    ca[0] = 5;
    ca[1] = -9;
    cp = &ca[2];
    if (cp[-2] != 5) return 2;
    if (cp[-1] != -9) return 3;
    lq = &ca[3];
    if (lq[-3] != 5) return 4;
    pp = &p;
    if ((*pp)[-1] != 7) return 5;
    la[0] = 123456L;
    if ((&la[2])[-2] != 123456L) return 6;
    p[-1] = 8;
    if (ia[1] != 8) return 7;
    p[-1]++;
    if (ia[1] != 9 || *(p - 1) != 9) return 8;
    x = p[-2] + p[-1];
    ia[0] = 1;
    if (p[-2] + p[-1] != 10) return 9;
    return 0;
}
