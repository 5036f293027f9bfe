/* objects of a plain user section and of one named with the bank attribute (scalars, tables,
   structures, pointer objects and tables of pointers, initialised), reached directly, through
   banked pointers, passed, returned, kept in structure members and compared */
.sname user_section_3 workram
.sname user_section_4 saveram,BANK
struct slot { int id; long gold; char tag[4]; };

user_3 int frame_count = 5;
user_3 unsigned char keys[6] = { 1, 2, 3, 4, 5, 6 };
user_3 struct slot hot = { 1, 500L, "hot" };
user_3 struct slot work[2];
user_3 char *cursor;

user_4 int saves = 2;
user_4 long best = 123456L;
user_4 struct slot slots[3] = { { 10, 100L, "aa" }, { 20, 200L, "bb" }, { 30, 300L, "cc" } };
user_4 unsigned char sram[16];
user_4 char *labels[3] = { "one", "two", "three" };
user_4 unsigned char *marks[2];

struct holder { banked struct slot *s; banked unsigned char *bytes; int n; };

/* n is tested before each step, so a count of zero or less returns 0 without reading s. */
long total_gold(banked struct slot *s, int n)
{
    long g = 0;
    while (n-- > 0) { g += s->gold; s++; }
    return g;
}

typedef banked struct slot *slot_ref;

/* Returns the address of the matching record itself, so writes through the result change slots; an
   unknown id gives 0. */
slot_ref find(int id)
{
    int i;
    for (i = 0; i < 3; i++)
        if (slots[i].id == id) return &slots[i];
    return 0;
}

int sum_bytes(banked unsigned char *p, int n)
{
    int s = 0;
    while (n-- > 0) s += *p++;
    return s;
}

int main()
{
    struct holder h;
    banked struct slot *bs;
    banked unsigned char *bp;
    int i;

    if (frame_count != 5 || keys[5] != 6 || hot.gold != 500L || hot.tag[1] != 'o') return 1;
    if (saves != 2 || best != 123456L || slots[1].tag[0] != 'b') return 2;
    /* The whole structure is copied, tag included, so the new id below must leave hot.id at 1. */
    work[1] = hot;
    work[1].id = 7;
    if (work[1].gold != 500L || work[1].id != 7 || hot.id != 1) return 3;

    if (total_gold(slots, 3) != 600L) return 4;
    /* work[0] is never assigned, so the second total relies on its gold starting at zero: 0 + 500. */
    if (total_gold(&hot, 1) != 500L || total_gold(work, 2) != 500L) return 5;
    bs = find(20);
    if (bs != &slots[1] || bs->gold != 200L) return 6;
    if (find(99) != 0) return 7;
    /* Raises slots[1].gold from 200 to 205, which also makes the later total 100 + 205 + 300 =
       605. */
    bs->gold += 5;
    if (slots[1].gold != 205L) return 8;

    bs = find(10);
    /* Index 2 held the terminator of "aa"; tag[3] is still zero, so the text stays terminated. */
    bs->tag[2] = 'z';
    if (slots[0].tag[2] != 'z') return 10;

    /* Each byte holds its index plus one, so sram + 4 starts at 5 and four bytes give 5 + 6 + 7 +
       8 = 26. */
    for (i = 0; i < 16; i++) sram[i] = (unsigned char)(i + 1);
    bp = sram + 4;
    if (*bp != 5 || sum_bytes(bp, 4) != 5 + 6 + 7 + 8) return 11;
    if (sum_bytes(keys, 6) != 21) return 12;
    marks[0] = sram;
    marks[1] = keys;
    marks[0][3] = 40;
    if (sram[3] != 40 || marks[1][2] != 3) return 13;

    h.s = slots;
    h.bytes = sram;
    h.n = 3;
    if (total_gold(h.s, h.n) != 605L) return 14;
    /* The step counts whole records, moving from slots[0] to slots[2]. */
    h.s += 2;
    if (h.s->tag[0] != 'c' || h.s != &slots[2]) return 15;
    h.bytes[15] = 99;
    if (sram[15] != 99) return 16;
    /* The same member now takes an address from the other user section. */
    h.s = &hot;
    if (h.s->gold != 500L) return 17;

    if (labels[2][4] != 'e' || labels[0][0] != 'o') return 18;
    cursor = hot.tag;
    if (cursor[1] != 'o' || cursor != hot.tag) return 19;
    saves++;
    /* saves is already 3 here, so best becomes 123456 - 3 = 123453. */
    best -= saves;
    if (best != 123453L) return 20;
    return 0;
}
