/* known fault: sizeof of an array parameter gives the array's size, not a pointer's */
int f(int x[10])
{
    return sizeof(x);
}

int main()
{
    int a[10];
    if (f(a) != 2) return 1;
    return 0;
}
