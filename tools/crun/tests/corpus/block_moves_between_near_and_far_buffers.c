/* block moves of a banked machine's monitor: copy, fill, compare and overlapping move
   routines over each pairing of near work buffers and far storage, used to stage a record
   through page zero and back */
#define SZ 24

typedef near unsigned char *nptr;
typedef far unsigned char *fptr;

near unsigned char stage[SZ];
near unsigned char spare[SZ];
far unsigned char store[2 * SZ];
far unsigned char backup[SZ];

void near_to_far(fptr d, nptr s, int n) { while (n-- > 0) *d++ = *s++; }
void far_to_near(nptr d, fptr s, int n) { while (n-- > 0) *d++ = *s++; }
void far_to_far(fptr d, fptr s, int n) { while (n-- > 0) *d++ = *s++; }

void near_fill(nptr d, unsigned char v, int n)
{
    nptr end = d + n;
    while (d < end) *d++ = v;
}

/* moves within one far area, safe for overlap in either direction */
void far_move(fptr d, fptr s, int n)
{
    if (d < s) {
        while (n-- > 0) *d++ = *s++;
    } else if (d > s) {
        d += n;
        s += n;
        while (n-- > 0) *--d = *--s;
    }
}

int near_far_cmp(nptr a, fptr b, int n)
{
    int i;
    for (i = 0; i < n; i++)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 - i : 1 + i;
    return 0;
}

unsigned sum_far(fptr p, int n)
{
    unsigned s = 0;
    while (n-- > 0) s += *p++;
    return s;
}

int main()
{
    int i, r;
    unsigned s0, s1;

    for (i = 0; i < SZ; i++) stage[i] = (unsigned char)(i * 7 + 3);
    near_fill(spare, 0xEE, SZ);
    if (spare[0] != 0xEE || spare[SZ - 1] != 0xEE) return 1;

    near_to_far(store, stage, SZ);
    if (store[5] != 38 || store[SZ - 1] != (unsigned char)(23 * 7 + 3)) return 2;
    if (near_far_cmp(stage, store, SZ) != 0) return 3;
    s0 = sum_far(store, SZ);

    far_to_far(backup, store, SZ);
    far_move(store + 4, store, SZ);
    if (store[4] != 3 || store[5] != 10 || store[SZ + 3] != (unsigned char)(23 * 7 + 3)) return 4;
    if (store[0] != 3 || store[3] != 24) return 5;
    far_move(store, store + 4, SZ);
    if (near_far_cmp(stage, store, SZ) != 0) return 6;
    s1 = sum_far(store, SZ);
    if (s0 != s1) return 7;

    far_to_near(spare, backup + 8, 8);
    if (spare[0] != stage[8] || spare[7] != stage[15] || spare[8] != 0xEE) return 8;
    stage[10] = 0;
    r = near_far_cmp(stage, backup, SZ);
    if (r != -11) return 9;
    stage[10] = 0xFF;
    if (near_far_cmp(stage, backup, SZ) != 11) return 10;
    far_to_near(stage, backup, SZ);
    if (near_far_cmp(stage, store, SZ) != 0) return 11;
    far_move(store + 3, store + 3, 5);
    if (store[3] != 24) return 12;
    return 0;
}
