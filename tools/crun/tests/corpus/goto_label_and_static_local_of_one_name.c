/* a goto label and a static local of one name in a function are apart: the goto reaches the label, the static keeps its value. */
int x;

/* The static is declared first; the label is named by a forward goto, then by a backward one. */
int static_first(int k)
{
    static int n = 10;
    n = n + k;
    if (k > 0) goto n;
    n = n + 100;
n:
    if (k > 1) {
        k = k - 1;
        goto n;
    }
    return n;
}

/* A forward goto names the label first; the static of the name is declared after it, in a block. */
int goto_first(int k)
{
    int r;
    r = 0;
    if (k) goto n;
    r = 1;
n:
    {
        static int n = 5;
        n = n + k;
        r = r + n;
    }
    if (r < 20) {
        k = 1;
        goto n;
    }
    return r;
}

/* The label is defined first; the static of the name follows in a block, with a backward goto. */
int label_first(int k)
{
    int r;
    r = 0;
n:
    r = r + 1;
    {
        static int n;
        n = n + 1;
        if (r < k) goto n;
        x = n;
    }
    return r * 100 + x;
}

/* The static's block is closed before the label is named: its storage still has the plain label. */
int closed_block_first(int k)
{
    {
        static int n = 7;
        n = n + k;
        x = n;
    }
    goto n;
    x = 0;
n:
    return x;
}

int main()
{
    if (static_first(1) != 11) return 1;
    if (static_first(3) != 14) return 2;
    if (static_first(0) != 114) return 3;
    if (goto_first(2) != 24) return 4;
    if (goto_first(0) != 20) return 5;
    if (label_first(3) != 303) return 6;
    if (label_first(2) != 205) return 7;
    if (closed_block_first(1) != 8) return 8;
    if (closed_block_first(2) != 10) return 9;
    return 0;
}
