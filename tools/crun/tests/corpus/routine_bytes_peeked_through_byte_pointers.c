/* A monitor shows the first bytes of the routines it reaches through pointers to function: a
   pointer cast to a byte pointer is read through at once, stepped and indexed, and gives the
   bytes read through a byte pointer kept for the routine. */
int add3(int v) { return v + 3; }
int sub3(int v) { return v - 3; }
int (*routines[2])(int) = { add3, sub3 };

int same_bytes(int (*fp)(int), unsigned char *kept, int n)
{
    int i;
    for (i = 0; i < n; i++)
        if (((unsigned char *)fp)[i] != kept[i]) return 0;
    return 1;
}

int main(void)
{
    int (*fp)(int);
    unsigned char *kept;
    unsigned char first;
    fp = routines[1];
    kept = (unsigned char *)fp;
    if (*(unsigned char *)fp != *kept) return 1;
    if (*((unsigned char *)fp + 2) != kept[2]) return 2;
    if (!same_bytes(fp, kept, 4)) return 3;
    first = *(unsigned char *)routines[0];
    kept = (unsigned char *)routines[0];
    if (first != kept[0]) return 4;
    if (fp(10) != 7) return 5;
    return 0;
}
