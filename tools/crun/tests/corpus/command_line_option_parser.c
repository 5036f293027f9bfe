/* K&R-style option parsing over an argv array, with a pattern search over "lines" */
#define NULL ((void *)0)
#define MAXLINES 6

static char *lines[MAXLINES] = {
    "load the tape",
    "LOAD the disk",
    "save the tape",
    "list",
    "run the tape",
    NULL
};

int except, number, ignore_case, found;
char *pattern;

int fold(int c)
{
    /* The whole && chain is the condition of ?:, so c comes back unchanged unless ignore_case is
       set and c is a capital. */
    return ignore_case && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

int contains(const char *s, const char *pat)
{
    const char *p, *q;
    for (; *s; s++) {
        /* The terminator of s never equals a nonzero pattern character, so p stops there when the
           pattern is longer than the text left. */
        for (p = s, q = pat; *q && fold(*p) == fold(*q); p++, q++)
            ;
        if (*q == '\0')
            return 1;
    }
    return 0;
}

int find(int argc, char *argv[], int *matched)
{
    int c, n = 0;
    char **lp;
    long lineno = 0;

    /* The flags are globals, so those of an earlier call would otherwise carry over. */
    except = number = ignore_case = 0;
    /* The first step skips the program name. The inner loop advances the pointer held in the argv
       element itself, so letters can be grouped as in "-xi", and the caller's array is left
       pointing at the option's terminator. */
    while (--argc > 0 && (*++argv)[0] == '-')
        while ((c = *++argv[0]) != 0)
            switch (c) {
            case 'x':
                except = 1;
                break;
            case 'n':
                number = 1;
                break;
            case 'i':
                ignore_case = 1;
                break;
            default:
                return -1;
            }
    /* Exactly one argument, the pattern, must remain: "find -n" leaves argc at 0 and gives -2. */
    if (argc != 1)
        return -2;
    pattern = *argv;
    for (lp = lines; *lp != NULL; lp++) {
        lineno++;
        /* contains gives exactly 0 or 1, so comparing it with except turns the choice round under
           -x. */
        if (contains(*lp, pattern) != except) {
            matched[n++] = number ? (int)lineno : (int)(lp - lines);
        }
    }
    return n;
}

char *args1[] = { "find", "-n", "tape", NULL };
char *args2[] = { "find", "-xi", "load", NULL };
char *args3[] = { "find", "-i", "-n", "LOAD" };
char *args4[] = { "find", "-q", "x" };
char *args5[] = { "find", "-n" };

int main()
{
    int m[MAXLINES];
    int n;

    n = find(3, args1, m);
    if (n != 3 || m[0] != 1 || m[1] != 3 || m[2] != 5) return 1;
    if (!number || except) return 2;
    n = find(3, args2, m);
    if (n != 3 || m[0] != 2 || m[2] != 4) return 3;
    n = find(4, args3, m);
    if (n != 2 || m[1] != 2 || !ignore_case) return 4;
    if (args3[1][0] != 0 || args3[1][-1] != 'i') return 5;
    if (find(3, args4, m) != -1) return 6;
    if (find(2, args5, m) != -2) return 7;
    return 0;
}
