/* arrays inside a function take brace lists and strings as at file level: partial lists
   filled with zeros, open sizes settled by the list, strings of exact, larger and open size,
   rows of a two-dimensional array, pointers, function pointers; each call starts afresh
   (sizes of the dialect: a long is 4 bytes; a pointer is the size of a pointer object) */
int twice(int v) { return v * 2; }
int negate(int v) { return -v; }

int digits_of(int value, char *out)
{
    char digits[] = "0123456789";
    char buf[8] = "";
    int n = 0, i = 0;
    if (value == 0) buf[n++] = digits[0];
    while (value > 0) {
        buf[n++] = digits[value % 10];
        value /= 10;
    }
    while (n > 0) out[i++] = buf[--n];
    out[i] = 0;
    return i;
}

int month_days(int month, int leap)
{
    int days[2][12] = { { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 },
                        { 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 } };
    int total = 0, m;
    for (m = 0; m < month; m++) total += days[leap][m];
    return total;
}

int apply(int which, int v)
{
    int (*steps[])(int) = { twice, negate, 0 };
    if (steps[which] == 0) return v;
    return steps[which](v);
}

int checks(int seed)
{
    int counts[6] = { seed, seed + 1 };
    long big[] = { 100000L, -2L, seed };
    char exact[3] = "abc";
    char words[][4] = { "one", "two", "six" };
    char *names[] = { "zero", "one" };
    const int limits[2] = { 10, 20 };
    unsigned char marks[3] = { 200, 255 };
    int grid[2][3] = { 1, 2, 3, 4 };
    int i, sum = 0;
    for (i = 0; i < 6; i++) sum += counts[i];
    if (sum != 2 * seed + 1) return 1;
    if (sizeof big != 12 || big[0] != 100000L || big[1] != -2L || big[2] != seed) return 2;
    if (exact[0] != 'a' || exact[2] != 'c') return 3;
    if (sizeof words != 12 || words[2][1] != 'i' || words[1][3] != 0) return 4;
    if (sizeof names != 2 * sizeof(char *) || names[1][2] != 'e') return 5;
    if (limits[0] + limits[1] != 30) return 6;
    if (marks[0] != 200 || marks[1] != 255 || marks[2] != 0) return 7;
    if (grid[0][2] != 3 || grid[1][0] != 4 || grid[1][2] != 0) return 8;
    counts[5] = 99;
    exact[1] = 'z';
    return 0;
}

int main()
{
    char out[8];
    int r;
    if (digits_of(4096, out) != 4 || out[0] != '4' || out[3] != '6' || out[4] != 0) return 1;
    if (digits_of(0, out) != 1 || out[0] != '0') return 2;
    if (month_days(3, 0) != 90 || month_days(3, 1) != 91 || month_days(12, 0) != 365) return 3;
    if (apply(0, 7) != 14 || apply(1, 7) != -7 || apply(2, 7) != 7) return 4;
    if ((r = checks(3)) != 0) return 10 + r;
    if ((r = checks(-8)) != 0) return 20 + r;
    return 0;
}
