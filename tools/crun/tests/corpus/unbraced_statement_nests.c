/* unbraced nests that close correctly: if-else chains, loops in ifs, ifs in loops. */
int main()
{
    int i, n, x;
    n = 0;
    for (i = 0; i < 10; i++)
        if (i < 3)
            n += 1;
        else if (i < 6)
            n += 10;
        else
            n += 100;
    if (n != 433) return 1;
    x = 0;
    if (n > 0)
        for (i = 0; i < 3; i++)
            x++;
    if (x != 3) return 2;
    i = 5;
    while (i)
        if (i > 2)
            i--;
        else
            i = 0;
    if (i != 0) return 3;
    if (x == 3)
        while (x < 10)
            x += 2;
    if (x != 11) return 4;
    return 0;
}
