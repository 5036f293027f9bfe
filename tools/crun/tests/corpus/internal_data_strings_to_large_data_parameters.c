/* parser options: -i -md */
/* With internal data under the large data model a pointer parameter is a two-byte pointer in
   page zero, declared before its definition or not. A string literal, a file-level array and a
   const table reach it, as a char pointer and as a pointer to void, as the two-byte addresses
   it holds. */
static const char digits[] = "0123";
char buffer[4];

int length(char *s) { int n; n = 0; while (*s++) n++; return n; }
char first(void *v) { return *(char *)v; }
char at(const char *s, int i);
int sum_of_two(char *a, char *b);

int main()
{
    buffer[0] = 'k';
    buffer[1] = 0;
    if (length("hello") != 5) return 1;
    if (length(buffer) != 1) return 2;
    if (first("Q") != 'Q') return 3;
    if (first(buffer) != 'k') return 4;
    if (at(digits, 2) != '2') return 5;
    if (at("xyz", 1) != 'y') return 6;
    if (sum_of_two("ab", buffer) != 'b' + 'k') return 7;
    return 0;
}

char at(const char *s, int i) { return s[i]; }

int sum_of_two(char *a, char *b)
{
    int x;
    x = a[1];
    return x + b[0];
}
