/* A monitor shows the first bytes of routines it names: a routine's name cast to a byte or
   word pointer is read through at once, indexed and stepped, and gives the bytes read through
   a pointer kept for the routine. */
int add3(int v) { return v + 3; }
int sub3(int v) { return v - 3; }

int same_bytes(unsigned char *kept, int n)
{
    int i;
    for (i = 0; i < n; i++)
        if (((unsigned char *)sub3)[i] != kept[i]) return 0;
    return 1;
}

int main(void)
{
    unsigned char *kept;
    int *words;
    char *at;
    unsigned sum = 0;
    int i;
    kept = (unsigned char *)add3;
    if (*(unsigned char *)add3 != *kept) return 1;
    if (((unsigned char *)add3)[1] != kept[1]) return 2;
    if (*((unsigned char *)add3 + 2) != kept[2]) return 3;
    at = (char *)add3 + 1;
    if (*at != (char)kept[1]) return 4;
    words = (int *)add3;
    if (*(int *)add3 != *words) return 5;
    kept = (unsigned char *)sub3;
    if (!same_bytes(kept, 4)) return 6;
    for (i = 0; i < 4; i++) sum += ((unsigned char *)sub3)[i];
    for (i = 0; i < 4; i++) sum -= kept[i];
    if (sum != 0) return 7;
    if (add3(10) != 13 || sub3(10) != 7) return 8;
    return 0;
}
