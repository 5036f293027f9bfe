/* string literals: their bytes, the closing NUL, and a length loop through a char pointer. */
char greeting[] = "hello";
char *msg = "world!";

int length(char *s)
{
    int n;
    n = 0;
    while (*s) {
        n++;
        s++;
    }
    return n;
}

int main()
{
    if (sizeof(greeting) != 6) return 1;
    if (greeting[1] != 'e') return 2;
    if (greeting[5] != 0) return 3;
    if (length(msg) != 6) return 4;
    if (length("abc") != 3) return 5;
    if (msg[5] != '!') return 6;
    return 0;
}
