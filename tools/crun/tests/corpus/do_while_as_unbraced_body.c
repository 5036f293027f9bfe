/* known fault: a do-while as the unbraced body of if or while never closes its parent */
int a, b, x, y;

int main()
{
    a = 0;
    b = 0;
    x = 0;
    y = 0;
    if (a) do x++; while (b);
    y = 7;
    if (y != 7) return 1;
    a = 1;
    while (a) do a--; while (b);
    y = 8;
    if (y != 8 || x != 0) return 2;
    return 0;
}
