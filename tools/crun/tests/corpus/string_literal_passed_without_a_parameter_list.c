/* parser options: -b */
/* String literals passed to functions declared without a parameter list, beside a local array */
int same();
int pick();

main()
{
    char w[4];

    w[0] = 'a';
    w[1] = 0;
    if (!same(w, "a"))
        return 1;
    if (same("b", w))
        return 2;
    if (!same("cd", "cd"))
        return 3;
    if (pick("xyz", 2, "uv") != 'z')
        return 4;
    return 0;
}

same(a, b)
char *a, *b;
{
    while (*a == *b++)
        if (*a++ == 0)
            return 1;
    return 0;
}

pick(s, i, t)
char *s;
int i;
char *t;
{
    return t[0] == 'u' ? s[i] : 0;
}
