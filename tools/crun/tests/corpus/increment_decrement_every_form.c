/* pre and post ++ and -- on char, int, long and pointers: the value of the expression and
   the variable afterwards. */
int arr[3];

int main()
{
    int i, r;
    char c;
    long l, s;
    int *p;
    i = 5;
    r = i++;
    if (r != 5 || i != 6) return 1;
    r = ++i;
    if (r != 7 || i != 7) return 2;
    r = i--;
    if (r != 7 || i != 6) return 3;
    r = --i;
    if (r != 5 || i != 5) return 4;
    c = 127;
    c++;
    if (c != -128) return 5;
    l = 65535L;
    s = l++;
    if (s != 65535L || l != 65536L) return 6;
    --l;
    if (l != 65535L) return 7;
    p = arr;
    p++;
    if (p != &arr[1]) return 8;
    p--;
    if (p != arr) return 9;
    return 0;
}
