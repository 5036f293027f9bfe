/* An array parameter is really a pointer, so sizeof ignores the 10. */
int f(int x[10])
{
    return sizeof(x);
}

int main()
{
    int a[10];
    if (f(a) != sizeof(int *)) return 1;
    return 0;
}
