/* Checks a pointer cast, a sizeof product and comparisons as static initializers. */
char *p = (char *)0x1000;
int sz[1] = {sizeof(long)*2};
int t[2] = {1 == 2, 1 != 2};

int main()
{
    if (p != (char *)0x1000) return 1;
    if (sz[0] != 8) return 2;
    if (t[0] != 0 || t[1] != 1) return 3;
    return 0;
}
