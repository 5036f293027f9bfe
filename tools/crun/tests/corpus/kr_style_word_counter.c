/* K&R-style program: old-style definitions, forward declarations without parameters, implicit int */
int getch();
int isalpha_();
int lower();
char *save();

static char *src;
static char pool[200];
static char *pool_end = pool;
static char *words[20];
static int counts[20];
static int nwords;

main()
{
    int c, n, i;
    char w[16];
    char *p;

    src = "The cat and the hat, and THE bat; a cat.";
    for (;;) {
        while ((c = getch()) != 0 && !isalpha_(c))
            ;
        if (c == 0)
            break;
        n = 0;
        /* The first letter is already in c, so the body stores before it reads on. Letters past
           the fifteenth are consumed but not stored, which leaves w[15] free for the terminator. */
        do
            if (n < 15)
                w[n++] = lower(c);
        while (isalpha_(c = getch()));
        w[n] = 0;
        for (i = 0; i < nwords; i++)
            if (same(words[i], w))
                break;
        if (i == nwords) {
            if ((p = save(w)) == 0)
                return 50;
            words[nwords] = p;
            counts[nwords++] = 0;
        }
        /* Serves new and known words alike: a new entry was set to 0 just above, so its first
           sight makes 1. */
        counts[i]++;
        if (c == 0)
            break;
    }
    if (nwords != 6) return 1;
    if (!same(words[0], "the") || counts[0] != 3) return 2;
    if (!same(words[2], "and") || counts[2] != 2) return 3;
    if (counts[1] != 2 || counts[5] != 1) return 4;
    if (pool_end - pool != 4 + 4 + 4 + 4 + 4 + 2) return 5;
    return 0;
}

int getch()
{
    /* At the terminator src stays where it is, so a further call returns 0 again. */
    return *src ? *src++ : 0;
}

int isalpha_(c)
int c;
{
    return c >= 'a' && c <= 'z' || c >= 'A' && c <= 'Z';
}

int lower(c)
char c;
{
    return c >= 'A' && c <= 'Z' ? c + 'a' - 'A' : c;
}

same(a, b)
char *a, *b;
{
    /* b moves on inside the test, a only after a match; "the" against "then" stops at 0 versus 'n'
       and gives 0. */
    while (*a == *b++)
        if (*a++ == 0)
            return 1;
    return 0;
}

char *save(s)
register char *s;
{
    char *start = pool_end;
    while ((*pool_end++ = *s++) != 0)
        if (pool_end >= pool + sizeof pool)
            return 0;
    return start;
}
