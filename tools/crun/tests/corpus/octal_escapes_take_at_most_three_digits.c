/* an octal escape takes at most three digits: "\0123" is a newline and the character '3',
   "\1014" is 'A' and '4', "\08" a zero and '8'; in arrays, pointers and literals in code */
char arr[] = "\0123";
char row[6] = "\1014\08";
char *ptr = "x\1011";

int count(char *s)
{
    int n = 0;
    while (*s++) n++;
    return n;
}

int main()
{
    char *p;
    if (sizeof arr != 3 || arr[0] != '\n' || arr[1] != '3' || arr[2] != 0) return 1;
    if (row[0] != 'A' || row[1] != '4' || row[2] != 0 || row[3] != '8' || row[4] != 0) return 2;
    if (ptr[1] != 'A' || ptr[2] != '1' || count(ptr) != 3) return 3;
    p = "\1012\7";
    if (p[0] != 'A' || p[1] != '2' || p[2] != 7 || p[3] != 0) return 4;
    if (sizeof "\0123" != 3 || count("\0123\0456") != 4) return 5;
    if ('\101' != 'A' || '\7' != 7 || '\12' != '\n') return 6;
    return 0;
}
