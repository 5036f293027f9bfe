/* a form checker whose field validators are banked functions and common ones: the rules lie
   in a banked table of structures holding banked code pointers, a plain pointer takes the
   common validators, and a choice between a common and a banked validator is called too. */
typedef banked int (*bcheck)(banked char *field, int arg);

/* Pairs with the field at the same index; failures adds up over successive check_all calls and is
   not reset between them. */
struct rule {
    bcheck test;
    int arg;
    int failures;
};

banked struct rule rules[5];
banked char fields[5][10];

banked int min_length(banked char *f, int n)
{
    int len = 0;
    while (f[len]) len++;
    return len >= n;
}

banked int all_digits(banked char *f, int unused)
{
    /* An empty field must be refused here, since the loop below would not run and the result would
       be 1. */
    if (*f == 0) return 0;
    while (*f) {
        if (*f < '0' || *f > '9') return 0;
        f++;
    }
    return 1;
}

int starts_with(banked char *f, int c) { return *f == c; }
int not_empty(banked char *f, int unused) { return *f != 0; }

/* Copies s with its terminator into row i, which holds 10 bytes, so s may have at most 9
   characters. */
void set_field(int i, char *s)
{
    banked char *f = fields[i];
    while ((*f++ = *s++) != 0)
        ;
}

/* Returns a mask with bit i set when field i fails rule i. r and i advance together, so r must
   start at the rule for field 0; a rule with a null test is skipped and its bit stays clear. */
int check_all(banked struct rule *r, int n)
{
    int i, bad = 0;
    for (i = 0; i < n; i++, r++) {
        if (r->test == 0) continue;
        if (!(*r->test)(fields[i], r->arg)) { r->failures++; bad |= 1 << i; }
    }
    return bad;
}

int run_plain(int (*check)(banked char *, int), int i, int arg)
{
    return check(fields[i], arg);
}

/* A null pointer gives -1, which keeps it apart from the 0 of a failed check. */
int run_banked(bcheck check, int i, int arg)
{
    return check ? check(fields[i], arg) : -1;
}

int main()
{
    bcheck b;
    int (*p)(banked char *, int);
    int strict = 1;

    rules[0].test = min_length;  rules[0].arg = 3;
    rules[1].test = all_digits;  rules[1].arg = 0;
    rules[2].test = starts_with; rules[2].arg = '+';
    rules[3].test = 0;
    rules[4].test = not_empty;
    set_field(0, "Ann");
    set_field(1, "1984");
    set_field(2, "+4412");
    set_field(3, "");
    set_field(4, "x");
    if (check_all(rules, 5) != 0) return 1;

    set_field(0, "Al");
    set_field(1, "19a4");
    set_field(4, "");
    /* "Al" is shorter than 3, "19a4" holds a letter and field 4 is empty, so bits 0, 1 and 4 give
       1 + 2 + 16 = 0x13. */
    if (check_all(rules, 5) != 0x13) return 2;
    if (rules[0].failures != 1 || rules[2].failures != 0 || rules[4].failures != 1) return 3;

    b = strict ? all_digits : not_empty;
    if (b != all_digits || b == rules[0].test) return 4;
    if (run_banked(b, 2, 0) != 0 || run_banked(rules[0].test, 2, 5) != 1) return 5;
    b = strict ? starts_with : min_length;
    if (b != starts_with || run_banked(b, 2, '+') != 1) return 6;
    if (run_banked(0, 1, 0) != -1) return 7;

    p = starts_with;
    if (run_plain(p, 1, '1') != 1 || run_plain(not_empty, 3, 0) != 0) return 8;
    rules[3].test = (bcheck)p;
    rules[3].arg = 'Q';
    set_field(3, "Quit");
    /* Fields 0, 1 and 4 are unchanged and fail again, while "Quit" passes the new rule 3, so the
       mask stays 0x13. */
    if (check_all(rules, 5) != 0x13 || rules[3].failures != 0) return 9;
    return 0;
}
