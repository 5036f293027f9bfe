/* Handler slots of a local table and of a file-level one, chosen by a variable index, handed
   to functions that take banked cursors: the cursors are compared with the tables' own
   addresses after banked data was read, and store through them. */
typedef banked int (*handler)(int);

banked int ring[3];
banked int *ringp;

banked int twice(int v) { return v + v; }
int inc(int v) { return v + 1; }

handler globals[4];

int touch(void)
{
    banked int *p = &ring[2];
    return p == ringp;
}

int slot_is(banked handler *at, banked handler *want)
{
    touch();
    return at == want;
}

void put(banked handler *at, handler h)
{
    touch();
    *at = h;
}

int main()
{
    handler locals[3];
    banked handler *c;
    int k = 2;

    ringp = &ring[0];
    put(&locals[k], twice);
    put(&globals[k], inc);
    if (!slot_is(&locals[k], locals + 2)) return 1;
    if (!slot_is(&globals[k], &globals[2])) return 2;
    if (locals[2](5) != 10 || globals[2](5) != 6) return 3;
    touch();
    c = &locals[k];
    touch();
    if (c != &locals[2] || (*c)(4) != 8) return 4;
    c = &globals[k - 1];
    put(c, twice);
    touch();
    if (c != globals + 1 || globals[1](7) != 14) return 5;
    return 0;
}
