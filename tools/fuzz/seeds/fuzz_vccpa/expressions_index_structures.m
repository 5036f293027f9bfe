struct six { int f, g, h; } t[4], *tp[4], *sp;
struct eight { long u, v; } e8[4];
int i, x;
long lx;
main()
{
    lx = e8[-1].u;
    x = t[2].g;
    sp = tp[i];
    ++tp[i];
    --tp[i];
    x = sp[i].h;
}
