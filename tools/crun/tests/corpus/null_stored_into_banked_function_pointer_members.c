/* parser options: -b */
/* A null pointer stored into a function pointer member of a structure in the banks, named,
   an element of a table and through a pointer, after other banked reads: the member, a
   three-byte code pointer where code is banked, is null in all three of its bytes, so that
   it compares equal to null and a handler set later is called. */
struct handler {
    char code;
    int (*run)(int);
    int calls;
};

struct handler named;
struct handler table[3];
char far_text[] = "xyz";

int twice(int v) { return v + v; }

int dispatch(struct handler *h, int v)
{
    h->calls++;
    if (h->run == 0) return -1;
    return h->run(v);
}

void clear(struct handler *h)
{
    char c = far_text[2];
    h->code = c;
    h->run = 0;
}

int main()
{
    struct handler *p = &table[2];
    named.code = far_text[0];
    named.run = twice;
    named.run = 0;
    if (named.run != 0) return 1;
    if (dispatch(&named, 4) != -1 || named.calls != 1) return 2;
    table[1].code = far_text[1];
    table[1].run = 0;
    if (table[1].run != 0 || dispatch(&table[1], 5) != -1) return 3;
    p->run = twice;
    clear(p);
    if (p->run != 0 || p->code != 'z') return 4;
    if (dispatch(p, 6) != -1 || p->calls != 1) return 5;
    p->run = twice;
    if (dispatch(p, 6) != 12) return 6;
    return 0;
}
