/* a local array whose dimension is a sum takes its whole size in the frame: its last element does not overlap the locals beside it. */
struct s { char name[2 + 2]; int v[1 + 1]; };

int f(void)
{
    int z = 7;
    int c[2 + 1];
    long w[(1 + 1) * 2];
    struct s t[1 + 1];
    int y = 9;
    c[0] = 1; c[1] = 2; c[2] = 3;
    w[3] = 100000L;
    t[1].v[1] = 44;
    t[1].name[3] = 'x';
    if (z != 7) return 1;
    if (y != 9) return 2;
    if (c[2] != 3) return 3;
    if (sizeof c != 6 || sizeof w != 16 || sizeof t != 16) return 4;
    if (w[3] != 100000L || t[1].v[1] != 44 || t[1].name[3] != 'x') return 5;
    return 0;
}

int main()
{
    return f();
}
