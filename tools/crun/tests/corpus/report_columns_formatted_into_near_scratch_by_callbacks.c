/* a stock report: each column is a formatter callback that writes one banked item's field
   into a near scratch line and answers its length; the columns lie in a table of structures,
   and the text is then appended to a report line in a bank. */
struct item {
    char name[8];
    int count;
    unsigned price;
};

/* A formatter ends its text with a zero and returns the length without it; append needs both. */
typedef int (*formatter)(near char *dst, banked struct item *it);

struct column {
    formatter fmt;
    int width;
};

banked struct item stock[3];
banked char report[48];
near char scratch[10];
int report_len;

/* Digits come out lowest first and are copied reversed. The do loop runs once even for 0, which
   gives "0". */
int put_number(near char *dst, unsigned v)
{
    char digits[6];
    int n = 0, i;

    do { digits[n++] = (char)('0' + v % 10); v /= 10; } while (v != 0);
    for (i = 0; i < n; i++) dst[i] = digits[n - 1 - i];
    dst[n] = 0;
    return n;
}

int fmt_name(near char *dst, banked struct item *it)
{
    int n = 0;
    while (it->name[n]) { dst[n] = it->name[n]; n++; }
    dst[n] = 0;
    return n;
}

int fmt_count(near char *dst, banked struct item *it) { return put_number(dst, it->count); }

/* The whole part goes one byte in, leaving room for '$', and the point then replaces the
   terminator put_number wrote. For 1250, n is 2 and the text is "$12.50", 6 long. */
int fmt_price(near char *dst, banked struct item *it)
{
    int n = put_number(dst + 1, it->price / 100);
    dst[0] = '$';
    dst[n + 1] = '.';
    dst[n + 2] = (char)('0' + it->price % 100 / 10);
    dst[n + 3] = (char)('0' + it->price % 10);
    dst[n + 4] = 0;
    return n + 4;
}

/* Pads on the left, so the text ends at the column's right edge; text wider than the column is not
   cut. */
void append(near char *from, int n, int width)
{
    while (n < width) { report[report_len++] = ' '; width--; }
    while (*from) report[report_len++] = *from++;
    /* The terminator is not counted in report_len, so the next append writes over it. */
    report[report_len] = 0;
}

/* Each column overwrites work, which ends up holding the last column's text. The total leaves out
   padding: the bolt row returns 4 + 3 + 5 = 12 although 16 characters reach the report. */
int emit_row(struct column *cols, int ncols, banked struct item *it, near char *work)
{
    int i, n, total = 0;
    for (i = 0; i < ncols; i++) {
        n = (*cols[i].fmt)(work, it);
        append(work, n, cols[i].width);
        total += n;
    }
    return total;
}

/* The terminator is copied as well, so a name may have at most seven characters. */
void set_item(banked struct item *it, char *name, int count, unsigned price)
{
    int i = 0;
    while ((it->name[i] = name[i]) != 0) i++;
    it->count = count;
    it->price = price;
}

/* The loop stops at a difference or at the end of a, so the final comparison holds only when both
   strings end together. */
int same(banked char *a, char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    struct column cols[3];
    char local[12];
    int n;

    set_item(&stock[0], "bolt", 120, 15);
    set_item(&stock[1], "gear", 7, 1250);
    set_item(&stock[2], "spring", 45, 99);
    cols[0].fmt = fmt_name;  cols[0].width = 7;
    cols[1].fmt = fmt_count; cols[1].width = 4;
    cols[2].fmt = fmt_price; cols[2].width = 0;

    n = emit_row(cols, 3, &stock[0], scratch);
    if (n != 12 || !same(report, "   bolt 120$0.15")) return 1;
    /* Going back to 0 makes the next row overwrite the last one. */
    report_len = 0;
    n = emit_row(cols, 3, stock + 1, local);
    if (n != 11 || !same(report, "   gear   7$12.50")) return 2;
    if (local[0] != '$' || local[6] != 0) return 3;

    report_len = 0;
    /* The count column stays in the middle while price and name change places, so scratch finishes
       with "spring" and its terminator at index 6. */
    cols[0].fmt = cols[2].fmt;
    cols[2].fmt = fmt_name;
    cols[0].width = 6;
    emit_row(cols, 3, &stock[2], scratch);
    if (!same(report, " $0.99  45spring") || scratch[6] != 0) return 4;
    if ((*cols[1].fmt)(scratch, stock) != 3 || scratch[0] != '1') return 5;
    return 0;
}
