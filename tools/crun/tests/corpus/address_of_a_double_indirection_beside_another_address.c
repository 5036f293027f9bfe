/* &**pp read into the accumulator is kept aside while another address is loaded: compared
   with an address, passed before or after another address argument, in a sum. */
struct S { long a; };
struct S gs, h;
long g, k;
void copy(struct S *d, struct S *s) { d->a = s->a; }
long *pick(long *a, long *b, int first) { return first ? a : b; }
int main()
{
    long *p;
    long **pp;
    struct S *sp;
    struct S **spp;
    p = &g;
    pp = &p;
    if (&(**pp) != &g) return 1;
    if (&g != &**pp) return 2;
    if (&**pp == &k) return 3;
    sp = &gs;
    spp = &sp;
    gs.a = 1;
    h.a = 70000L;
    copy(&**spp, &h);
    if (gs.a != 70000L) return 4;
    h.a = 5;
    copy(&h, &**spp);
    if (h.a != 70000L) return 5;
    if (pick(&**pp, &k, 1) != &g) return 6;
    if (pick(&k, &**pp, 0) != &g) return 7;
    return 0;
}
