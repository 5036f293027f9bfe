/* an array member of a structure in common memory goes to a banked pointer parameter widened
   with the common bank byte, as the array's own name does: a char array member to a
   "banked char *", an array of pointers member to a "banked char **", a local structure's
   member too; the callee reads and writes through them. */
struct scope {
    int count;
    char name[6];
    char *slot[3];
};

struct scope outer;
char a = 'a', b = 'b';

int second(banked char *s) { return s[1]; }

void put(banked char *s, int i, char c) { s[i] = c; }

int first_of_each(banked char **pp, int n)
{
    int sum = 0;
    while (n-- > 0) sum += **pp++;
    return sum;
}

int main()
{
    struct scope inner;
    outer.name[1] = 'n';
    if (second(outer.name) != 'n') return 1;
    put(outer.name, 4, 'z');
    if (outer.name[4] != 'z') return 2;
    outer.slot[0] = &a;
    outer.slot[1] = &b;
    outer.slot[2] = &a;
    if (first_of_each(outer.slot, 3) != 'a' + 'b' + 'a') return 3;
    inner.name[1] = 'i';
    inner.slot[0] = &b;
    if (second(inner.name) != 'i' || first_of_each(inner.slot, 1) != 'b') return 4;
    put(inner.name, 0, 'q');
    if (inner.name[0] != 'q' || outer.count != 0) return 5;
    return 0;
}
