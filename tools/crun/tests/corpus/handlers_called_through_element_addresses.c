/* handlers called through the addresses of their slots: a slot's address taken and read back
   with "*", from a table in common memory, a local table, a banked table, a table inside a
   structure and a single handler variable */
typedef int (*op)(int, int);
typedef banked int (*bop)(int, int);

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
int low(int a, int b) { return a < b ? a : b; }

op table[4] = { add, sub, mul, low };
banked op btable[4];
bop bops[3];
op single = sub;

struct calculator {
    int uses;
    op ops[3];
} calc = { 0, { mul, add, low } };

int run_slot(op *slot, int a, int b) { return (*slot)(a, b); }

int main()
{
    op local[3];
    struct calculator c;
    op *p;

    if ((*(&table[3]))(8, 5) != 5) return 1;
    if ((*(&table[1] + 2))(8, 5) != 5) return 2;
    if ((*(table + 3))(8, 5) != 5 || (*(&table[0]))(8, 5) != 13) return 3;
    local[0] = low; local[1] = mul; local[2] = sub;
    btable[0] = add; btable[1] = sub; btable[2] = mul; btable[3] = low;
    bops[0] = low; bops[1] = mul; bops[2] = add;
    if ((*(&local[1]))(8, 5) != 40 || (*(&local[0] + 2))(8, 5) != 3) return 4;
    if ((*(&btable[2]))(8, 5) != 40 || (*(&btable[1] + 2))(8, 5) != 5) return 5;
    if ((*(&bops[1]))(8, 5) != 40 || (*(&bops[0] + 2))(8, 5) != 13) return 6;
    if ((*(&calc.ops[1]))(8, 5) != 13 || (*(&calc.ops[0] + 2))(8, 5) != 5) return 7;
    c = calc;
    c.ops[2] = sub;
    if ((*(&c.ops[2]))(8, 5) != 3) return 8;
    if ((*(&single))(8, 5) != 3) return 9;
    p = &table[2];
    if ((*p)(8, 5) != 40 || run_slot(&table[1], 8, 5) != 3 || run_slot(&local[1], 8, 5) != 40) return 10;
    return 0;
}
