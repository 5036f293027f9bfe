/* A string literal exactly as long as its char array fills it without the terminating zero
   (C allows it); the bytes after the array are untouched. */
char code[3] = "abc";
char after[2] = "z";
char rows[2][2] = {"ab", "c"};

int count(char *p, int n)
{
    int k;
    int sum;
    sum = 0;
    for (k = 0; k < n; k++)
        sum = sum + p[k];
    return sum;
}

int main()
{
    if (sizeof(code) != 3)
        return 1;
    if (code[0] != 'a' || code[1] != 'b' || code[2] != 'c')
        return 2;
    if (after[0] != 'z' || after[1] != 0)
        return 3;
    if (count(code, 3) != 'a' + 'b' + 'c')
        return 4;
    if (rows[0][0] != 'a' || rows[0][1] != 'b' || rows[1][0] != 'c' || rows[1][1] != 0)
        return 5;
    return 0;
}
