/* goto to a label ahead and behind, out of a nested loop. */
int main()
{
    int i, j, n;
    n = 0;
again:
    n++;
    if (n < 3) goto again;
    if (n != 3) return 1;
    for (i = 0; i < 5; i++)
        for (j = 0; j < 5; j++)
            if (i * j == 6) goto found;
    return 2;
found:
    if (i != 2 || j != 3) return 3;
    goto end;
    return 4;
end:
    return 0;
}
