/* A command table kept in a bank, reached through accessors whose results are banked
   pointers, written with the word behind the result's star: names, entries, rows of
   flags, handlers and the slots that hold them. */
struct entry {
    int key;
    int uses;
};

banked char names[3][6];
banked struct entry entries[3] = { { 10, 0 }, { 20, 0 }, { 30, 0 } };
banked unsigned char flags[3][4];
near char scratch[4] = "abc";

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }

int (* banked handlers[3])(int, int) = { add, sub, mul };
int (*spares[2])(int, int) = { mul, add };

char * banked name_of(int k);
char * far last_name(void);
char * near scratch_at(int i);
struct entry * banked find(int key);
unsigned char (* banked flags_of(int k))[4];
int (* banked handler_of(int k))(int, int);
int (* banked * banked slot_of(int k))(int, int);
int (** banked spare_of(int k))(int, int);

void fill(void)
{
    /* Each word takes four bytes with its terminator, so word k starts at k * 4; the last
       terminator is the one the literal adds itself. */
    const char *words = "add\0sub\0mul";
    int k, i;

    for (k = 0; k < 3; ++k) {
        for (i = 0; i < 4; ++i) {
            names[k][i] = words[k * 4 + i];
            /* Numbers the flags 1 to 12 row by row, so row 2, column 1 holds 2 * 4 + 1 + 1 = 10. */
            flags[k][i] = (unsigned char)(k * 4 + i + 1);
        }
    }
}

int same(char * banked a, const char *b)
{
    /* The end test sits inside the loop, after the characters have compared equal, so 1 is
       returned only when both strings end together; "sub" against "su" stops on the mismatch. */
    while (*a == *b) {
        if (*a == 0)
            return 1;
        ++a;
        ++b;
    }
    return 0;
}

int main(void)
{
    char * banked n;
    char * near s;
    struct entry * banked e;
    banked unsigned char (*row)[4];
    int (* banked h)(int, int);
    int (* banked * banked slot)(int, int);
    int (** banked spare)(int, int);

    fill();
    n = name_of(1);
    if (!same(n, "sub")) return 1;
    if (!same(last_name(), "mul")) return 2;
    if (name_of(0)[2] != 'd') return 3;
    s = scratch_at(1);
    if (*s != 'b' || *scratch_at(2) != 'c') return 4;
    *s = 'B';
    if (scratch[1] != 'B') return 5;
    e = find(20);
    if (e == 0 || e->key != 20) return 6;
    /* e points at the table's own entry, not at a copy, so the change shows in entries[1]. */
    e->uses += 2;
    if (entries[1].uses != 2 || find(40) != 0) return 7;
    row = flags_of(2);
    if ((*row)[1] != 10 || flags_of(1)[0][3] != 8) return 8;
    h = handler_of(2);
    if (h(6, 7) != 42 || handler_of(1)(9, 4) != 5) return 9;
    slot = slot_of(0);
    if ((*slot)(2, 3) != 5) return 10;
    *slot_of(1) = mul;
    /* The store through slot_of(1) replaced sub in the table itself, so this gives 3 * 3 = 9. The
       earlier check that handler_of(1) subtracts has to run before that store. */
    if (handlers[1](3, 3) != 9) return 11;
    spare = spare_of(1);
    /* spares holds mul first and add second, the reverse of what handlers might suggest: slot 1
       gives 4 + 5 = 9 and slot 0 gives 4 * 5 = 20. */
    if ((*spare)(4, 5) != 9 || (*spare_of(0))(4, 5) != 20) return 12;
    return 0;
}

char * banked name_of(int k) { return names[k]; }

char * far last_name(void) { return name_of(2); }

char * near scratch_at(int i) { return scratch + i; }

struct entry * banked find(int key)
{
    int i;

    for (i = 0; i < 3; ++i)
        if (entries[i].key == key)
            return &entries[i];
    /* An unknown key gives a null pointer, so callers must test the result before using it. */
    return 0;
}

/* Adding k steps by whole rows of four flags, and the result points to a row: it takes one more
   dereference to reach a flag, as in (*row)[1]. */
unsigned char (* banked flags_of(int k))[4] { return flags + k; }

int (* banked handler_of(int k))(int, int) { return handlers[k]; }

/* Gives the address of the slot, so a caller can replace the handler; handler_of gives only the
   value stored there. */
int (* banked * banked slot_of(int k))(int, int) { return &handlers[k]; }

int (** banked spare_of(int k))(int, int) { return &spares[k]; }
