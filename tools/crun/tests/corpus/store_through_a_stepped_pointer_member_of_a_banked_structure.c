/* parser options: -b */
/* A store through a pointer member stepped after it (*o->p++ = c) through a structure
   pointer in banked data: the stored-through address is the member's old value with its own
   bank byte, not the structure's. */
struct out { char *p; char *end; int n; };
char buf[8];

void put_plain(struct out *o, char c)
{
    *o->p++ = c;
}

void put(struct out *o, char c)
{
    if (o->p < o->end)
        *o->p++ = c;
    o->n++;
}

int main()
{
    struct out o;
    o.p = buf;
    o.end = buf + 3;
    o.n = 0;
    put_plain(&o, 'z');
    if (buf[0] != 'z' || o.p != buf + 1) return 5;
    o.p = buf;
    put(&o, 'a');
    if (buf[0] != 'a') return 1;
    if (o.p != buf + 1) return 2;
    put(&o, 'b');
    put(&o, 'c');
    put(&o, 'd');
    if (buf[1] != 'b' || buf[2] != 'c' || buf[3] != 0) return 3;
    if (o.n != 4 || o.p != buf + 3) return 4;
    return 0;
}
