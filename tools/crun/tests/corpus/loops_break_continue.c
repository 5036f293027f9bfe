/* for, while and do-while with break and continue, nested, counting what ran. */
int main()
{
    int i, j, n;
    n = 0;
    for (i = 0; i < 10; i++) {
        if (i == 3) continue;
        if (i == 8) break;
        n++;
    }
    /* Counted are 0, 1, 2, 4, 5, 6 and 7; i++ still runs after continue. */
    if (n != 7) return 1;
    i = 0;
    n = 0;
    while (1) {
        i++;
        if (i > 5) break;
        if (i % 2) continue;
        n += i;
    }
    if (n != 6) return 2;
    i = 0;
    do {
        i += 3;
    } while (i < 10);
    if (i != 12) return 3;
    n = 0;
    for (i = 0; i < 4; i++)
        for (j = 0; j < 4; j++) {
            /* Leaves the inner loop alone, so the rows add 1 + 2 + 3 + 4 = 10. */
            if (j > i) break;
            n++;
        }
    if (n != 10) return 4;
    for (n = 0; ; n++)
        if (n == 4) break;
    if (n != 4) return 5;
    return 0;
}
