.filename fw.c
struct a { int k; struct c *cp; } sa;
int x;
main()
{
    x = sa.cp->v;
}
