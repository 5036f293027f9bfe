/* parser options: -C */
/* Compiled with debug lines: a local array of functions returning nothing, a static local
   and a global array of them, and a structure member, drive a small command table; arrays of
   functions returning int and long are described beside them. */
int total;
long big;

void add_one(void) { total += 1; }
void add_ten(void) { total += 10; }
void clear(void) { total = 0; }
int twice(int x) { return x + x; }
long widen(long x) { return x * 1000L; }

void (*global_steps[2])(void) = { add_one, add_ten };

struct command {
    char key;
    void (*action)(void);
};

int run_keys(char *keys)
{
    struct command table[3];
    void (*steps[3])(void);
    static void (*last)(void);
    int i;
    int j;
    table[0].key = 'a';
    table[0].action = add_one;
    table[1].key = 't';
    table[1].action = add_ten;
    table[2].key = 'c';
    table[2].action = clear;
    for (i = 0; i < 3; i++) steps[i] = table[i].action;
    for (; *keys; keys++) {
        for (j = 0; j < 3; j++) {
            if (table[j].key == *keys) {
                last = steps[j];
                last();
            }
        }
    }
    return total;
}

int main()
{
    int (*ints[2])(int);
    long (*longs[1])(long);
    if (run_keys("atta") != 22) return 1;
    if (run_keys("cat") != 11) return 2;
    global_steps[1]();
    global_steps[0]();
    if (total != 22) return 3;
    ints[0] = twice;
    ints[1] = twice;
    if (ints[1](ints[0](3)) != 12) return 4;
    longs[0] = widen;
    big = longs[0](70L);
    if (big != 70000L) return 5;
    return 0;
}
