.filename statements_all.c
int total, limit, items[10];
char text[20];
int square(int n)
{
    return n * n;
}
void clear(char *to, int count)
{
    int i;
    for (i = 0; i < count; i++)
        to[i] = 0;
    if (count)
        return;
    to[0] = 1;
}
int classify(int v)
{
    switch (v) {
    case 0:
        return 10;
    case 1:
    case 2:
        v = v + 5;
        break;
    default:
        v = -v;
    }
    return v;
}
main()
{
    int i, j;
    i = 0;
    if (total > limit)
        total = limit;
    if (total == 0) {
        total = 1;
    } else if (total < 0) {
        total = -total;
    } else
        total--;
    while (i < 10) {
        items[i] = square(i);
        if (items[i] > 50)
            break;
        i++;
    }
    do {
        i--;
        if (i & 1)
            continue;
        total += items[i];
    } while (i > 0);
    for (i = 0, j = 9; i < j; i++, j--) {
        if (!(items[i] != items[j] && i))
            total = total ^ 1;
    }
    for (;;) {
        if (total >= 100 || limit <= 0)
            break;
        total = total << 1;
    }
    clear(text, 20);
    i = classify(total);
    goto finish;
finish:
    total = 0;
}
