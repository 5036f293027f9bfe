/* parser options: -b */
/* pointers at file level set to string literals, with data banked by default: the pooled
   strings and their bank entries. */
char *greeting = "hello";
char *empty = "";
char *words[3] = { "one", "two", "three" };

int slen(char *s) { int n; n = 0; while (*s++) n++; return n; }

int main()
{
    if (greeting[1] != 'e') return 1;
    if (slen(greeting) != 5) return 2;
    if (slen(empty) != 0) return 3;
    if (slen(words[2]) != 5 || words[1][2] != 'o') return 4;
    return 0;
}
