/* a till prints a receipt: items are constant records (name, price in cents), the limits are
   constant scalars reached directly and through pointers to constant ints, the receipt's lines
   are built in a bank through far pointers that each step returns, the header in page zero's
   reach and the totals in a plain section */
.sname user_section_3 tillwork

struct item {
    const char *name;
    unsigned int cents;
};

const struct item items[4] = {
    { "tea", 120 }, { "bun", 95 }, { "soup", 340 }, { "cake", 210 }
};
const unsigned int max_total = 2000;
const int max_lines = 5;
const char currency = '$';
const unsigned int *const limit = &max_total;

near char header[8];
far char receipt[80];
user_3 unsigned int total;
user_3 int lines;

typedef far char *cursor;

/* The cursor comes in by value, so a caller has to keep the returned one or the next character
   lands on the same byte. */
cursor put_char(cursor out, char c)
{
    *out = c;
    return out + 1;
}

/* Writes $, the whole amount, a point and two cent digits, and returns the cursor after them. The
   digits come out lowest first and are then read backwards. */
cursor put_money(cursor out, unsigned int cents)
{
    /* Six places are enough up to 999999; a 16-bit unsigned int needs five at most. */
    char digits[6];
    int n = 0;
    out = put_char(out, currency);
    /* At least three digits are made so that a zero can stand before the point: 5 gives '5', '0',
       '0' and prints as $0.05. */
    do {
        digits[n++] = (char)('0' + cents % 10);
        cents /= 10;
    } while (cents || n < 3);
    while (n > 2) out = put_char(out, digits[--n]);
    out = put_char(out, '.');
    out = put_char(out, digits[1]);
    return put_char(out, digits[0]);
}

/* A refused item leaves the cursor, total and lines as they were, so getting the same cursor back
   is the sign of refusal. A total exactly at the limit is still accepted. */
cursor put_line(cursor out, const struct item *it, const int *room)
{
    const char *s;
    if (lines >= *room || total + it->cents > *limit) return out;
    for (s = it->name; *s; s++) out = put_char(out, *s);
    out = put_char(out, ' ');
    out = put_money(out, it->cents);
    total += it->cents;
    lines++;
    return put_char(out, '\n');
}

/* The terminator is copied too, so "RECEIPT" fills all eight bytes of header. */
void put_header(near char *h, const char *title)
{
    while ((*h++ = *title++) != 0)
        ;
}

/* Both sides must end together: a range that is only a prefix of want fails, and so does a longer
   one. */
int far_matches(far char *from, far char *to, const char *want)
{
    while (from < to && *want)
        if (*from++ != *want++) return 0;
    return from == to && *want == 0;
}

const struct item *dearest(void)
{
    const struct item *best = items, *i;
    /* The strict comparison keeps the earlier record when prices tie. */
    for (i = items + 1; i != items + 4; i++)
        if (i->cents > best->cents) best = i;
    return best;
}

int main()
{
    cursor out = receipt, second;
    int k;

    put_header(header, "RECEIPT");
    if (header[0] != 'R' || header[7] != 0) return 1;
    if (*limit != 2000 || limit != &max_total || max_lines != 5) return 2;

    out = put_line(out, &items[0], &max_lines);
    second = out;
    out = put_line(out, items + 2, &max_lines);
    if (!far_matches(receipt, second, "tea $1.20\n")) return 3;
    if (!far_matches(second, out, "soup $3.40\n")) return 4;
    /* Two lines are already in, so three of the six tries succeed and the line limit refuses the
       rest; the total is then 1480, and another 340 would still have fitted under 2000. */
    for (k = 0; k < 6; k++)
        out = put_line(out, dearest(), &max_lines);
    if (lines != 5 || total != 120 + 340 + 3 * 340) return 5;
    if (out - receipt != 10 + 4 * 11) return 6;
    out = put_line(out, &items[1], &max_lines);
    if (lines != 5 || out - receipt != 54) return 7;
    /* Only the line count is cleared. The total carries on, so the bun brings it from 1480 to
       1575. */
    lines = 0;
    out = put_line(out, &items[1], &max_lines);
    if (!far_matches(receipt + 54, out, "bun $0.95\n")) return 8;
    if (total != 1575 || dearest() != &items[2]) return 9;
    out = put_money(receipt, 5);
    if (!far_matches(receipt, out, "$0.05")) return 10;
    return 0;
}
