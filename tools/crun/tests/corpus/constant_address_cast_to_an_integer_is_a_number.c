/* A constant cast to a pointer and then to an integer is a number again: adding to it no
   longer steps by the size of what the pointer pointed to. */
struct pair { int a, b; };

static int i100 = (int)(int *)100 + 1;
static long l0 = (long)(long *)0 + 1;

int main()
{
    int x;
    long l;
    unsigned u;
    x = (int)(int *)100 + 1;
    if (x != 101)
        return 1;
    l = (long)(int *)0 + 1;
    if (l != 1L)
        return 2;
    u = (unsigned)(long *)8 - 1;
    if (u != 7)
        return 3;
    x = (int)(struct pair *)40 + 2;
    if (x != 42)
        return 4;
    x = 3 + (int)(char **)10;
    if (x != 13)
        return 5;
    if (i100 != 101 || l0 != 1L)
        return 6;
    return 0;
}
