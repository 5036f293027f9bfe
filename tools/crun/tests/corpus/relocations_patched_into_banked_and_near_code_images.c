/* a loader's relocation pass: a module's code image lies in a bank and its page-zero stub in
   near memory; each relocation names a segment, an offset and a symbol, and the site is
   found by choosing the segment's base (a banked pointer either way) and patched as a word
   through a cast, or as a low or high byte. Symbols are read through constant pointers. */
struct symbol {
    const char *name;
    unsigned value;
};

struct reloc {
    unsigned char seg;
    unsigned char offset;
    unsigned char kind;
    const struct symbol *sym;
};

typedef banked unsigned char *bbyte;

#define CODE 0
#define STUB 1
#define WORD 0
#define LOW 1
#define HIGH 2

const struct symbol symbols[3] = {
    { "print", 0x1234 },
    { "vector", 0xC0DE },
    { "base", 0x0800 }
};

banked unsigned char image[32];
near unsigned char stub[8];
int patched;

bbyte site_of(const struct reloc *r)
{
    return (r->seg == STUB ? stub : image) + r->offset;
}

void apply(const struct reloc *r, int n)
{
    banked unsigned char *site;
    unsigned v;
    for (; n > 0; n--, r++) {
        site = site_of(r);
        v = r->sym->value;
        if (r->kind == WORD)
            *(banked unsigned *)site += v;
        else if (r->kind == LOW)
            *site = (unsigned char)v;
        else
            *site = (unsigned char)(v >> 8);
        patched++;
    }
}

unsigned word_at(banked unsigned char *p)
{
    return p[0] | (unsigned)p[1] << 8;
}

const struct symbol *find(const char *name)
{
    const struct symbol *s;
    const char *a, *b;
    for (s = symbols; s < symbols + 3; s++) {
        for (a = s->name, b = name; *a && *a == *b; a++, b++) {
        }
        if (*a == *b) return s;
    }
    return 0;
}

int main()
{
    struct reloc table[5];
    banked unsigned char *p;
    near unsigned char *np;
    const struct symbol *s;
    int i;
    for (i = 0; i < 32; i++) image[i] = 0xEA;
    image[1] = 0x10;  /* an offset already in the word to patch */
    image[2] = 0x00;
    for (i = 0; i < 8; i++) stub[i] = 0;
    table[0].seg = CODE; table[0].offset = 1; table[0].kind = WORD; table[0].sym = find("print");
    table[1].seg = STUB; table[1].offset = 2; table[1].kind = LOW; table[1].sym = find("vector");
    table[2].seg = STUB; table[2].offset = 3; table[2].kind = HIGH; table[2].sym = find("vector");
    table[3].seg = CODE; table[3].offset = 10; table[3].kind = WORD; table[3].sym = &symbols[2];
    table[4].seg = CODE; table[4].offset = 20; table[4].kind = HIGH; table[4].sym = symbols + 0;
    if (table[0].sym != symbols || find("nothing") != 0) return 1;
    apply(table, 5);
    if (patched != 5) return 2;
    if (word_at(image + 1) != 0x1244 || image[0] != 0xEA || image[3] != 0xEA) return 3;
    if (stub[2] != 0xDE || stub[3] != 0xC0 || stub[1] != 0 || stub[4] != 0) return 4;
    if (word_at(&image[10]) != 0xEAEA + 0x0800 || image[20] != 0x12) return 5;
    /* the stub seen through a banked pointer and a near one */
    p = site_of(&table[1]);
    np = stub + 2;
    if (p != (bbyte)np || *p != *np || word_at(p) != 0xC0DE || word_at((bbyte)np) != 0xC0DE) return 6;
    p = site_of(&table[3]);
    if (p - image != 10 || p == (banked unsigned char *)np || !(p > image)) return 7;
    s = table[2].sym;
    if (s != &symbols[1] || s - symbols != 1 || s->value != 0xC0DE) return 8;
    np = (near unsigned char *)stub + 3;
    *np = 0x4C;
    if (stub[3] != 0x4C || site_of(&table[2])[0] != 0x4C) return 9;
    return 0;
}
