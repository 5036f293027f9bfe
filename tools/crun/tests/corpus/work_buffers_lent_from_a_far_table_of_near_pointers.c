/* a buffer lender: four near work buffers are lent out through a free list of near pointers
   kept in a structure in a bank, and the far records each borrower fills are listed in a near
   table of far pointers; borrowing, filling, copying back and returning go through both */
#define SLOTS 4
#define WORK 8

typedef near unsigned char *nwork;
typedef far unsigned char *frec;

near unsigned char work[SLOTS][WORK];
struct lender { nwork free_list[SLOTS]; int free_count; };
far struct lender pool;
far unsigned char records[SLOTS][WORK];
near frec filled[SLOTS];

void init_pool(void)
{
    int i;
    for (i = 0; i < SLOTS; i++) {
        pool.free_list[i] = work[SLOTS - 1 - i];
        filled[i] = 0;
    }
    pool.free_count = SLOTS;
}

nwork borrow(void)
{
    if (pool.free_count == 0) return 0;
    return pool.free_list[--pool.free_count];
}

void give_back(nwork w)
{
    pool.free_list[pool.free_count++] = w;
}

void fill(nwork w, unsigned char seed)
{
    int i;
    for (i = 0; i < WORK; i++) w[i] = (unsigned char)(seed + i * i);
}

frec file_record(int slot, nwork w)
{
    frec r = records[slot];
    int i;
    for (i = 0; i < WORK; i++) r[i] = w[i];
    filled[slot] = r;
    return r;
}

int slot_of(nwork w) { return (int)((w - work[0]) / WORK); }

unsigned total(void)
{
    unsigned t = 0;
    int i, j;
    for (i = 0; i < SLOTS; i++)
        if (filled[i])
            for (j = 0; j < WORK; j++) t += filled[i][j];
    return t;
}

int main()
{
    nwork a, b, c;
    frec r;

    init_pool();
    a = borrow();
    b = borrow();
    if (a != work[0] || b != work[1] || pool.free_count != 2) return 1;
    fill(a, 10);
    fill(b, 20);
    if (work[0][3] != 19 || work[1][7] != 69) return 2;
    r = file_record(slot_of(a), a);
    if (r != records[0] || r[7] != 59 || filled[0][1] != 11) return 3;
    file_record(3, b);
    if (records[3][0] != 20 || filled[1] != 0) return 4;
    if (total() != (8 * 10 + 140) + (8 * 20 + 140)) return 5;
    give_back(a);
    c = borrow();
    if (c != a || pool.free_count != 2) return 6;
    c = borrow();
    if (c != work[2] || slot_of(c) != 2) return 7;
    fill(c, 0);
    file_record(2, c);
    filled[2][0] = 200;
    if (records[2][0] != 200 || work[2][0] != 0) return 8;
    give_back(b);
    give_back(c);
    if (pool.free_count != 3 || pool.free_list[2] != work[2] || pool.free_list[1] != work[1]) return 9;
    if (borrow() != work[2] || borrow() != work[1] || borrow() != work[3] || borrow() != 0) return 10;
    return 0;
}
