/* words of a constant text are looked up by binary search in a sorted table of constant
   keyword strings; the search returns a pointer into the table (or none), whose distance from
   the table's start indexes a histogram kept in a bank; bounds are kept in a page-zero section
   and the words found are remembered through pointers to the table's entries */
.sname user_section_5 searchzp,PAGE0

const char *const keywords[] = {
    "break", "case", "char", "do", "else", "for", "if", "int", "return", "while"
};
#define KEYWORDS (sizeof keywords / sizeof keywords[0])
const char text[] = "int i; for (i = 0; i < 3; i++) if (i) break; else return; while do if";

user_5 int lo;
user_5 int hi;
user_5 unsigned char probes;
banked unsigned char histogram[KEYWORDS];
const char *const *found[8];

int compare(const char *word, int len, const char *key)
{
    int i;
    for (i = 0; i < len; i++) {
        if (key[i] == 0) return 1;
        if (word[i] != key[i]) return word[i] - key[i];
    }
    return key[len] == 0 ? 0 : -1;
}

const char *const *lookup(const char *word, int len)
{
    int mid, c;
    lo = 0;
    hi = KEYWORDS - 1;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        probes++;
        c = compare(word, len, keywords[mid]);
        if (c == 0) return &keywords[mid];
        if (c < 0) hi = mid - 1;
        else lo = mid + 1;
    }
    return 0;
}

int is_letter(char c)
{
    return c >= 'a' && c <= 'z';
}

int scan(const char *p, banked unsigned char *counts)
{
    const char *start;
    const char *const *k;
    int n = 0;
    while (*p) {
        if (!is_letter(*p)) {
            p++;
            continue;
        }
        start = p;
        while (is_letter(*p)) p++;
        k = lookup(start, p - start);
        if (k) {
            counts[k - keywords]++;
            if (n < 8) found[n] = k;
            n++;
        }
    }
    return n;
}

int main()
{
    const char *const *k;
    int n, i, total = 0;

    k = lookup("return", 6);
    if (k != &keywords[8] || **k != 'r') return 1;
    if (lookup("char", 4) != keywords + 2) return 2;
    if (lookup("ch", 2) != 0 || lookup("zzz", 3) != 0 || lookup("a", 1) != 0) return 3;
    if (lookup("int", 2) != 0 || lookup("iff", 3) != 0) return 4;

    probes = 0;
    n = scan(text, histogram);
    if (n != 9) return 5;
    if (histogram[6] != 2 || histogram[7] != 1 || histogram[1] != 0) return 6;
    for (i = 0; i < KEYWORDS; i++) total += histogram[i];
    if (total != n) return 7;
    if (found[0] != &keywords[7] || found[1] != keywords + 5) return 8;
    if (*found[3] != keywords[0] || found[7] != &keywords[3]) return 9;
    if (found[4] - found[0] != -3 || (*found[5])[2] != 't') return 10;
    if (probes < n || probes > n * 4 + 20) return 11;
    return 0;
}
