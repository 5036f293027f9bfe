/* A near buffer cast to a banked pointer (or to a plain one) and chosen beside a null: the
   choice is returned, assigned, initialised and passed, the buffer on either side. */
typedef banked char *bstr;

near char scratch[6];
char shelf[6];

bstr scratch_or_none(int k)
{
    return k ? (bstr)scratch : 0;
}

bstr none_or_scratch(int k)
{
    return k ? 0 : (bstr)scratch;
}

bstr scratch_or_shelf(int k)
{
    return k ? (bstr)scratch : (bstr)shelf;
}

char *plain_scratch_or_none(int k)
{
    return k ? (char *)scratch : 0;
}

int first(bstr s)
{
    return s ? *s : -1;
}

int main()
{
    bstr b;
    int k;

    scratch[0] = 'n';
    scratch[2] = 'm';
    shelf[0] = 's';
    if (*scratch_or_none(1) != 'n' || scratch_or_none(0) != 0) return 1;
    if (*none_or_scratch(0) != 'n' || none_or_scratch(1) != 0) return 2;
    if (*scratch_or_shelf(1) != 'n' || *scratch_or_shelf(0) != 's') return 3;
    if (*plain_scratch_or_none(1) != 'n' || plain_scratch_or_none(0) != 0) return 4;
    if ((bstr)scratch == 0) return 5;
    k = 1;
    b = k ? (bstr)scratch + 2 : 0;
    if (*b != 'm') return 6;
    k = 0;
    b = k ? (bstr)scratch : 0;
    if (b != 0) return 7;
    if (first(k ? (bstr)scratch : 0) != -1) return 8;
    if (first(k ? 0 : (bstr)scratch) != 'n') return 9;
    {
        bstr kept = k ? 0 : (bstr)scratch;
        if (kept[2] != 'm') return 10;
    }
    return 0;
}
