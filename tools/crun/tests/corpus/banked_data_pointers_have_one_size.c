/* parser options: -b */
/* under banked data every data pointer carries its bank byte: sizeof, the layout of arrays of
   pointers, steps over them, returned pointers, addresses of locals and casts of a banked
   pointer agree on the one size. */
struct st { int k; char *name; };

char *names[] = { "zero", "one", "two" };
struct st table[3];
char *cursor;

char *second_name(char **list) { return list[1]; }

char *first_of(char *s) { return s; }

int count_chars(char *s)
{
    int n;
    n = 0;
    while (*s++) n++;
    return n;
}

int main()
{
    char *row[2];
    char **r;
    char **cp;
    char c;
    char *lp;
    int local[4];
    int *ip;
    int sum;

    if (sizeof(char *) != sizeof(lp)) return 1;
    if (sizeof(struct st *) != sizeof(cursor)) return 2;
    if (sizeof(names) != 3 * sizeof(char *)) return 3;
    row[0] = "ab";
    row[1] = "cde";
    r = row;
    r++;
    if (count_chars(*r) != 3) return 4;
    cp = names;
    if (cp[1][0] != 'o' || count_chars(cp[2]) != 3) return 5;
    if (second_name(names)[2] != 'e') return 6;
    c = 'q';
    lp = &c;
    if (*first_of(lp) != 'q') return 7;
    local[0] = 1; local[1] = 2; local[2] = 3; local[3] = 4;
    sum = 0;
    for (ip = local; ip < local + 4; ip++) sum += *ip;
    if (sum != 10) return 8;
    table[2].k = 5;
    cursor = (char *)&table[2];
    if ((struct st *)cursor != &table[2]) return 9;
    if (((struct st *)cursor)->k != 5) return 10;
    return 0;
}
