/* A key dispatcher that keeps its handler tables whole: it measures them through their
   addresses, copies them byte by byte, and calls through the copies. */
typedef int (*handler)(int);

int up(int v) { return v + 1; }
int down(int v) { return v - 1; }
int twice(int v) { return v * 2; }

handler keys[3] = { up, down, twice };
int (*spare[3])(int);
handler modes[2][3] = { { up, up, down }, { twice, down, up } };

struct panel {
    int id;
    int (*on[2])(int);
} front = { 7, { twice, up } };

/* Points at a whole row of three handlers, so one step passes three entries. */
int (*(*current)[3])(int);

/* n counts bytes, not handlers; zero or a negative n copies nothing. */
void copy_bytes(banked char *to, banked char *from, int n)
{
    while (n-- > 0)
        *to++ = *from++;
}

int run(int (*(*table)[3])(int), int k, int v)
{
    return (*table)[k](v);
}

int main()
{
    int (*local[3])(int);
    handler saved[2];
    struct panel back;

    /* The address of an array is one pointer whatever the array's shape, so even &modes with its
       two rows measures like current. */
    if (sizeof(&keys) != sizeof(current)) return 1;
    /* *& gives back the array itself and not a decayed pointer, so sizeof yields the byte count
       the copies below depend on. */
    if (sizeof(*&keys) != sizeof(keys)) return 2;
    if (sizeof(&spare) != sizeof(current)) return 3;
    if (sizeof(&modes) != sizeof(current)) return 4;
    if (sizeof(*&modes) != sizeof(modes)) return 5;
    if (sizeof(&modes[1]) != sizeof(current)) return 6;
    if (sizeof(*&modes[1]) != sizeof(modes[1])) return 7;
    if (sizeof(&front.on) != sizeof(current)) return 8;
    if (sizeof(*&front.on) != sizeof(front.on)) return 9;
    if (sizeof(&local) != sizeof(current)) return 10;
    if (sizeof(*&local) != sizeof(local)) return 11;
    if (sizeof(*&saved) != sizeof(saved)) return 12;

    copy_bytes((banked char *)&spare, (banked char *)&keys, sizeof *&keys);
    if (spare[0](4) != 5 || spare[1](4) != 3 || spare[2](4) != 8) return 13;
    /* Row 1 holds twice, down and up, so 5 must give 10, 4 and 6. */
    copy_bytes((banked char *)&local, (banked char *)&modes[1], sizeof *&modes[1]);
    if (local[0](5) != 10 || local[1](5) != 4 || local[2](5) != 6) return 14;
    copy_bytes((banked char *)&saved, (banked char *)&front.on, sizeof *&front.on);
    if (saved[0](3) != 6 || saved[1](3) != 4) return 15;
    back.id = 0;
    copy_bytes((banked char *)&back.on, (banked char *)&front.on, sizeof *&front.on);
    if (back.on[1](9) != 10) return 16;

    current = &keys;
    if (run(current, 2, 6) != 12) return 17;
    if ((*&keys)[1](4) != 3) return 18;
    /* Index 1 moves a whole row on to modes[1], whose entry 0 is twice: 3 gives 6. */
    if ((&modes[0])[1][0](3) != 6) return 19;
    current = &modes[0];
    /* The step lands on row 1, whose entry 2 is up. */
    ++current;
    if ((*current)[2](1) != 2) return 20;
    return 0;
}
