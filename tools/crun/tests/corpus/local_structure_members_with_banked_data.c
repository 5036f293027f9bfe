/* parser options: -b */
/* with data banked by default, the members of a local structure (no bank entry: it lives in
   the frame) are written and read back at their frame places, by name and through a pointer */
struct s { int a; int b; char c; long l; };

int main()
{
    struct s v;
    struct s w;
    struct s *sp;
    v.a = 1;
    v.b = v.a + 2;
    v.c = 'k';
    v.l = 70000L;
    w.a = 40;
    w.b = -w.a;
    if (v.a != 1 || v.b != 3) return 1;
    if (v.c != 'k' || v.l != 70000L) return 2;
    if (w.a != 40 || w.b != -40) return 3;
    sp = &v;
    if (sp->a != 1 || sp->b != 3 || sp->c != 'k') return 4;
    sp->b += 4;
    if (v.b != 7) return 5;
    if (w.b * 2 != -80) return 6;
    v.a++;
    --w.b;
    if (v.a != 2 || w.b != -41 || w.a != 40) return 7;
    return 0;
}
