/* dates formatted from constant calendar tables: a constant table of month records (name and
   length), a constant table of weekday names, cumulative day counts built once into a static
   local of a banked section; a banked pointer to the month records is handed to helpers and
   the text is written into a near buffer through a near cursor */
.sname user_section_4 calrom,BANK

struct month {
    const char *name;
    unsigned char days;
};

const struct month months[12] = {
    { "Jan", 31 }, { "Feb", 28 }, { "Mar", 31 }, { "Apr", 30 }, { "May", 31 }, { "Jun", 30 },
    { "Jul", 31 }, { "Aug", 31 }, { "Sep", 30 }, { "Oct", 31 }, { "Nov", 30 }, { "Dec", 31 }
};
const char *const weekdays[7] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };

near char text[24];
near char *at;

int leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int month_length(banked const struct month *m, int y)
{
    return m->days + (m == &months[1] && leap(y));
}

/* days before the first of month m (0-11) in a year that is not leap */
int days_before(int m)
{
    static user_4 int before[12];
    static user_4 unsigned char built;
    int i;
    if (!built) {
        for (i = 1; i < 12; i++) before[i] = before[i - 1] + months[i - 1].days;
        built = 1;
    }
    return before[m];
}

int day_of_year(int y, int m, int d)
{
    return days_before(m - 1) + d + (m > 2 && leap(y));
}

/* 0 for Monday; days counted from Monday 1 January 2001 */
int weekday(int y, int m, int d)
{
    long days = 0;
    int k;
    for (k = 2001; k < y; k++) days += 365 + leap(k);
    days += day_of_year(y, m, d) - 1;
    return (int)(days % 7);
}

void put(const char *s) { while (*s) *at++ = *s++; }
void put_number(int n)
{
    if (n >= 10) put_number(n / 10);
    *at++ = (char)('0' + n % 10);
}

int format(int y, int m, int d)
{
    at = text;
    put(weekdays[weekday(y, m, d)]);
    put(" ");
    put_number(d);
    *at++ = ' ';
    put(months[m - 1].name);
    *at++ = ' ';
    put_number(y);
    *at = 0;
    return at - text;
}

int same(near char *a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    banked const struct month *m = months;

    if (month_length(m + 1, 2024) != 29 || month_length(&months[1], 2023) != 28) return 1;
    if (month_length(m + 11, 2000) != 31 || m[3].name[1] != 'p') return 2;
    if (days_before(0) != 0 || days_before(2) != 59 || days_before(11) != 334) return 3;
    if (day_of_year(2024, 3, 1) != 61 || day_of_year(2023, 12, 31) != 365) return 4;
    if (weekday(2001, 1, 1) != 0 || weekday(2024, 2, 29) != 3 || weekday(2026, 12, 17) != 3) return 5;

    if (format(2026, 12, 17) != 15 || !same(text, "Thu 17 Dec 2026")) return 6;
    if (format(2004, 7, 4) != 14 || !same(text, "Sun 4 Jul 2004")) return 7;
    return 0;
}
