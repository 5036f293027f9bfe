/* A unary minus, complement or logical not as a whole statement on an element or on an object
   reached through a pointer: the object may take the result (the dialect's in-place form) or
   keep its value, but its neighbours and the pointer itself stay as they were. */
int ia[4];
char ca[4];
long la[3];
int *p;
int k;

int either(int v, int before, int after) { return v == before || v == after; }

int main()
{
    char *q;
    int i;
    for (i = 0; i < 4; i++) { ia[i] = 10 + i; ca[i] = 20 + i; }
    la[0] = 1L; la[1] = 2L; la[2] = 3L;
    k = 2;
    -ia[k];
    if (ia[0] != 10 || ia[1] != 11 || ia[3] != 13) return 1;
    if (!either(ia[2], 12, -12)) return 2;
    p = &ia[1];
    -*p;
    if (p != &ia[1]) return 3;
    if (ia[0] != 10 || ia[3] != 13) return 4;
    if (!either(ia[1], 11, -11)) return 5;
    ~*p;
    if (p != &ia[1]) return 6;
    q = &ca[1];
    -*q;
    if (q != &ca[1]) return 7;
    if (ca[0] != 20 || ca[2] != 22 || ca[3] != 23) return 8;
    if (!either(ca[1], 21, -21)) return 9;
    -ca[k];
    if (ca[0] != 20 || ca[3] != 23) return 10;
    if (!either(ca[2], 22, -22)) return 11;
    -la[1];
    if (la[0] != 1L || la[2] != 3L) return 12;
    if (la[1] != 2L && la[1] != -2L) return 13;
    !ia[k];
    if (ia[0] != 10 || ia[3] != 13) return 14;
    return 0;
}
