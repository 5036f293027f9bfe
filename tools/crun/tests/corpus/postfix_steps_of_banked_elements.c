/* parser options: -md */
/* A postfix step of an element of banked data, as a statement and for its old value: elements
   of arrays at a variable index and elements a pointer reaches at a constant or variable index,
   negative ones too, with int, char and long elements. */
int ia[4];
char ca[4];
long la[4];
int *p;

int main()
{
    int i, x;
    long y;
    i = 2;
    ia[2] = 5;
    ca[2] = 3;
    la[2] = 9;
    ia[i]++;
    x = ia[i]++;
    if (x != 6 || ia[2] != 7) return 1;
    ca[i]--;
    x = ca[i]--;
    if (x != 2 || ca[2] != 1) return 2;
    la[i]++;
    y = la[i]++;
    if (y != 10 || la[2] != 11) return 3;
    p = ia;
    p[i]++;
    x = p[i]++;
    if (x != 8 || ia[2] != 9) return 4;
    x = p[1]--;
    if (x != 0 || ia[1] != -1) return 5;
    p = &ia[2];
    p[-1]++;
    if (ia[1] != 0) return 6;
    x = p[-1]++;
    if (x != 0 || ia[1] != 1 || *(p - 1) != 1) return 7;
    return 0;
}
