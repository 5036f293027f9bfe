/* A returned pointer, from a call or through a function pointer, as the target of a compound
   assignment: read, operated on and written back through once. */
int a[5];
long la[3];
int calls;
int *slot(int k) { calls++; return &a[k]; }
long *lslot(int k) { calls++; return &la[k]; }
int *(*pick)(int) = slot;
int main()
{
    *slot(3) += 9;
    if (a[3] != 9 || calls != 1) return 1;
    *pick(2) -= 4;
    if (a[2] != -4 || calls != 2) return 2;
    *lslot(1) += 70000L;
    if (la[1] != 70000L || calls != 3) return 3;
    (*pick)(4)[0] |= 6;
    if (a[4] != 6) return 4;
    return 0;
}
