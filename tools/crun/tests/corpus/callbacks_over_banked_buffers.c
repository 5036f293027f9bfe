/* callbacks with banked parameters: a sort and a walk over records in a bank take comparison
   and visit functions through pointers whose parameters are banked pointers, kept in a plain
   structure and a table, and a typedef of the banked pointer names them */
struct rec { int prio; char code; long stamp; };
typedef banked struct rec *rref;
typedef int (*compare)(rref, rref);
typedef void (*visit)(rref, int);

banked struct rec recs[5];
banked unsigned char line[8];
int visits;
long stamps;

/* A negative result ranks a first and zero ranks them equal; the difference must fit in an int. */
int by_prio(rref a, rref b) { return a->prio - b->prio; }
int by_code(banked struct rec *a, banked struct rec *b) { return a->code - b->code; }
void tally(rref r, int i) { visits++; stamps += r->stamp + i; }
void bump(banked struct rec *r, int i) { r->prio += i; }

struct job { compare cmp; visit fn; banked struct rec *base; int n; };

/* Insertion sort by adjacent swaps: each new record sinks towards base until its predecessor is
   not greater. Testing j > 0 first keeps base[j - 1] inside the array, the strict < 0 leaves equal
   records in their order, and n below 2 changes nothing. */
void sort(rref base, int n, compare cmp)
{
    int i, j;
    struct rec t;
    for (i = 1; i < n; i++)
        for (j = i; j > 0 && cmp(&base[j], &base[j - 1]) < 0; j--) {
            t = base[j];
            base[j] = base[j - 1];
            base[j - 1] = t;
        }
}

/* The index handed to fn counts from the job's own base, not from the start of recs; cmp plays no
   part here. */
void walk(struct job *j)
{
    int i;
    for (i = 0; i < j->n; i++) (*j->fn)(j->base + i, i);
}

int fill(banked unsigned char *p, int n, unsigned char (*gen)(int))
{
    int i;
    for (i = 0; i < n; i++) p[i] = gen(i);
    return n;
}

unsigned char square(int i) { return (unsigned char)(i * i); }

int main()
{
    struct job jobs[2];
    compare table[2];
    int i;
    static int prios[5] = { 4, 1, 3, 5, 2 };
    static char codes[5] = { 'd', 'e', 'a', 'c', 'b' };

    for (i = 0; i < 5; i++) {
        recs[i].prio = prios[i];
        recs[i].code = codes[i];
        recs[i].stamp = 1000L * (i + 1);
    }
    table[0] = by_prio;
    table[1] = by_code;
    if (table[0](&recs[0], &recs[1]) != 3 || (*table[1])(&recs[2], &recs[3]) >= 0) return 1;

    sort(recs, 5, table[0]);
    for (i = 0; i < 5; i++)
        if (recs[i].prio != i + 1) return 2;
    /* Whole records must move with their key: prio 1 came with code 'e', prio 5 with stamp 4000. */
    if (recs[0].code != 'e' || recs[4].stamp != 4000L) return 3;
    sort(recs, 5, by_code);
    if (recs[0].code != 'a' || recs[0].prio != 3 || recs[4].code != 'e') return 4;

    jobs[0].cmp = by_prio; jobs[0].fn = tally; jobs[0].base = recs; jobs[0].n = 5;
    jobs[1].cmp = by_code; jobs[1].fn = bump; jobs[1].base = recs + 3; jobs[1].n = 2;
    walk(&jobs[0]);
    /* The stamps sum to 15000 and the indexes 0 to 4 add 10. */
    if (visits != 5 || stamps != 15000L + 10) return 5;
    walk(&jobs[1]);
    /* After the sort by code these slots held prio 4 and 1; bump added 0 and 1. */
    if (recs[3].prio != 4 || recs[4].prio != 2) return 6;
    if (jobs[1].cmp(&recs[3], &recs[4]) != 'd' - 'e') return 7;

    if (fill(line, 8, square) != 8 || line[7] != 49 || line[3] != 9) return 8;
    return 0;
}
