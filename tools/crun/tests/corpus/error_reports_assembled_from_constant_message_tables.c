/* error reports put together from constant message tables: a constant table of pointers to
   constant strings, per-subsystem tables reached through a constant table of pointers to those
   tables, string literals given to banked and near pointers, and the report written into a
   buffer in a bank and one in common memory */
const char *const disk_msgs[4] = { "ok", "no disk", "bad sector", "write protect" };
const char *const net_msgs[3] = { "ok", "no carrier", "timeout" };
const char *const mem_msgs[2] = { "ok", "out of memory" };

struct subsystem {
    const char *tag;
    const char *const *msgs;
    int count;
};

/* Each count must equal the length of its msgs table, since message tests a code against count
   alone. The row order fixes the sys numbers. */
const struct subsystem subsystems[3] = {
    { "DSK", disk_msgs, 4 },
    { "NET", net_msgs, 3 },
    { "MEM", mem_msgs, 2 }
};

typedef banked char *bstr;

const char unknown[] = "???";
banked char report[40];
char plain_report[40];

int length(const char *s)
{
    int n = 0;
    while (*s++) n++;
    return n;
}

/* Returns the address of the closing zero, not the start, so the next call writes over that zero
   and the pieces join up. The caller must provide room for the text and its zero. */
bstr put(bstr to, const char *from)
{
    while (*from) *to++ = *from++;
    *to = 0;
    return to;
}

char *put_plain(char *to, banked char *from)
{
    while (*from) *to++ = *from++;
    *to = 0;
    return to;
}

const char *message(int sys, int code)
{
    const struct subsystem *s;
    if (sys < 0 || sys > 2) return unknown;
    s = &subsystems[sys];
    if (code < 0 || code >= s->count) return unknown;
    return s->msgs[code];
}

int compose(int sys, int code)
{
    banked char *p = report;
    /* The tag is read before message runs, so the range of sys has to be tested here too. */
    p = put(p, sys >= 0 && sys < 3 ? subsystems[sys].tag : unknown);
    p = put(p, ": ");
    p = put(p, message(sys, code));
    /* p stands on the closing zero, so the difference is the length without it: 3 + 2 + 10 = 15
       for "DSK: bad sector". */
    return p - report;
}

int near_length(near char *s)
{
    near char *e = s;
    while (*e) e++;
    return e - s;
}

int same(banked char *a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    /* Equal here only if both strings ended together, so a mere prefix does not match. */
    return *a == *b;
}

int main()
{
    bstr bp;
    near char *np;
    const char *const *table;
    int n;

    n = compose(0, 2);
    if (n != 15 || !same(report, "DSK: bad sector")) return 1;
    n = compose(1, 1);
    if (n != 15 || !same(report, "NET: no carrier")) return 2;
    n = compose(2, 5);
    if (!same(report, "MEM: ???") || n != 8) return 3;
    n = compose(7, 0);
    if (!same(report, "???: ???")) return 4;

    table = subsystems[0].msgs;
    if (table[3][0] != 'w' || length(table[3]) != 13) return 5;
    if (subsystems[1].msgs[2] != net_msgs[2]) return 6;

    bp = "banked literal";
    np = "near literal";
    if (bp[7] != 'l' || np[5] != 'l' || near_length(np) != 12) return 7;
    put(report, "near literal");
    if (!same(report, "near literal") || report[4] != np[4]) return 8;
    bp = report;
    /* Index 5 is just past "near ", which leaves the 7 characters of "literal". */
    put_plain(plain_report, bp + 5);
    if (plain_report[0] != 'l' || length(plain_report) != 7) return 9;
    put_plain(plain_report, "from a literal");
    if (length(plain_report) != 14 || plain_report[13] != 'l') return 10;
    bp = unknown;
    if (*bp != '?' || bp[3] != 0) return 11;
    return 0;
}
