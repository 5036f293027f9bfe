/* a null pointer constant passed to an array parameter goes as the pointer the parameter is,
   whatever its elements are (a char, an int, rows of longs): the arguments after it reach the
   function where it reads them. */
int chars(char a[], int k, char c) { return a == 0 && c == 'z' ? k : 100; }
int ints(int a[], char c) { return a == 0 && c == 'y' ? 2 : 100; }
int rows(long a[4][2], char c, int k) { return a == 0 && c == 'x' ? k : 100; }

int main()
{
    char b[2];
    if (chars(0, 1, 'z') != 1) return 1;
    if (ints(0, 'y') != 2) return 2;
    if (rows(0, 'x', 3) != 3) return 3;
    if (chars(b, 1, 'z') != 100) return 4;
    return 0;
}
