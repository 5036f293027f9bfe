/* initialised locals: set at every entry, from constants and expressions. */
int f(int a)
{
    int b = a * 2;
    char c = 'k';
    long l = 70000L;
    b = b + c;
    return b + (int)(l / 1000L);
}

int main()
{
    if (f(1) != 179) return 1;
    if (f(10) != 197) return 2;
    return 0;
}
