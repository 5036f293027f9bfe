/* A monitor shows the first bytes of the routines it reaches through pointers to function: a
   pointer cast to a banked byte pointer is read through at once, stepped and indexed, and gives
   the bytes read through a banked byte pointer kept for the routine. */
int add3(int v) { return v + 3; }
int sub3(int v) { return v - 3; }
int (*routines[2])(int) = { add3, sub3 };

int same_bytes(int (*fp)(int), banked unsigned char *kept, int n)
{
    int i;
    for (i = 0; i < n; i++)
        if (((banked unsigned char *)fp)[i] != kept[i]) return 0;
    return 1;
}

unsigned sum_of(int (*fp)(int), int n)
{
    unsigned sum = 0;
    int i;
    for (i = 0; i < n; i++) sum += *((banked unsigned char *)fp + i);
    return sum;
}

int main(void)
{
    int (*fp)(int);
    banked unsigned char *kept;
    unsigned sum = 0;
    int i;
    fp = routines[1];
    kept = (banked unsigned char *)fp;
    if (*(banked unsigned char *)fp != *kept) return 1;
    if (*((banked unsigned char *)fp + 2) != kept[2]) return 2;
    if (!same_bytes(fp, kept, 4)) return 3;
    for (i = 0; i < 4; i++) sum += kept[i];
    if (sum_of(fp, 4) != sum) return 4;
    if (*(banked unsigned char *)routines[0] != *(banked unsigned char *)add3) return 5;
    if (fp(10) != 7) return 6;
    return 0;
}
