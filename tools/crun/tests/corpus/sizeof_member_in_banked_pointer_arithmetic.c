/* parser options: -b */
/* the size of a member in pointer arithmetic through a structure pointer, with data banked by
   default: a log buffer filled up to its last byte. */
struct crossing { unsigned char state; char log[32]; char *lp; };

int room(struct crossing *c) { return c->lp < c->log + sizeof c->log - 1; }

void put(struct crossing *c, char ch)
{
    if (room(c)) *c->lp++ = ch;
    *c->lp = 0;
}

int main()
{
    struct crossing x;
    int i;
    x.lp = x.log;
    if (!room(&x)) return 1;
    for (i = 0; i < 40; i++) put(&x, (char)('a' + i % 26));
    if (x.lp != &x.log[31] || x.log[30] != 'e' || x.log[31] != 0) return 2;
    if (room(&x)) return 3;
    return 0;
}
