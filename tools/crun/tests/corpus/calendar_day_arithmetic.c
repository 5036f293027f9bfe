/* calendar routines: leap years, day of year, days between dates, weekday, date from a day count */
struct date {
    int year;
    char month, day;
};

/* Row 1 is for leap years; the 0 in front lets months 1 to 12 index directly. */
static const unsigned char mdays[2][13] = {
    { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 },
    { 0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 }
};

int leap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int day_of_year(const struct date *d)
{
    int i, n = d->day;
    const unsigned char *row = mdays[leap(d->year)];
    for (i = 1; i < d->month; i++)
        n += row[i];
    return n;
}

/* days since 1 January 1900 (day 0) */
long day_number(const struct date *d)
{
    long n = 0;
    int y;
    for (y = 1900; y < d->year; y++)
        n += 365 + leap(y);
    return n + day_of_year(d) - 1;
}

void from_day_number(long n, struct date *d)
{
    int y = 1900, len;
    const unsigned char *row;

    /* Takes off whole years until n is a day within year y, counted from 0. */
    while (n >= (len = 365 + leap(y))) {
        n -= len;
        y++;
    }
    d->year = y;
    row = mdays[leap(y)];
    /* n is less than the year's length, so this stops by December at the latest. */
    for (d->month = 1; n >= row[d->month]; d->month++)
        n -= row[d->month];
    d->day = (char)n + 1;
}

const char *weekday(const struct date *d)
{
    static const char *names[] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
    /* Day 0 was a Monday, so the remainder indexes the names directly: 25402 % 7 = 6 is "Sun". */
    return names[(int)(day_number(d) % 7)];
}

int same(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    /* Equal only if both strings ended together; a prefix stops with one character still nonzero. */
    return *a == *b;
}

int main()
{
    struct date d, e;
    long n;

    d.year = 2000; d.month = 3; d.day = 1;
    if (day_of_year(&d) != 61) return 1;
    d.year = 1999;
    if (day_of_year(&d) != 60) return 2;
    if (leap(1900) || !leap(2000) || leap(2023) || !leap(2024)) return 3;
    d.year = 1969; d.month = 7; d.day = 20;
    if (day_number(&d) != 25402L) return 4;
    if (!same(weekday(&d), "Sun")) return 5;
    e.year = 2026; e.month = 12; e.day = 15;
    n = day_number(&e) - day_number(&d);
    if (n != 20967L) return 6;
    if (!same(weekday(&e), "Tue")) return 7;
    from_day_number(day_number(&e) + 17, &d);
    if (d.year != 2027 || d.month != 1 || d.day != 1) return 8;
    from_day_number(0, &d);
    if (d.year != 1900 || d.month != 1 || d.day != 1) return 9;
    /* 1900 to 1999 take 36524 days, leaving 59; January takes 31, and the remaining 28 is below
       29, so the date is 29 February. */
    from_day_number(36583L, &d);
    if (d.year != 2000 || d.month != 2 || d.day != 29) return 10;
    return 0;
}
