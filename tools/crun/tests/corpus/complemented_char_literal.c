/* The complement of a char literal is a small negative char: it loads into a char and
   widens by its sign. */
char pick(int which)
{
    char c;
    c = which ? ~'t' : ~(0x0F);
    return c;
}

int main()
{
    char c;
    int i;
    long l;
    c = ~'t';
    if (c != -117)
        return 1;
    i = ~'A';
    if (i != -66)
        return 2;
    l = ~0;
    if (l != -1L)
        return 3;
    if (pick(1) != -117 || pick(0) != -16)
        return 4;
    c = 5;
    c = c & ~1;
    if (c != 4)
        return 5;
    return 0;
}
