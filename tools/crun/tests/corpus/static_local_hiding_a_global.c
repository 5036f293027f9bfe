/* Counts in a zero-initialised static local that hides the global. */
int n = 100;

int bump(void)
{
    static int n;
    n = n + 1;
    return n;
}

int main()
{
    bump();
    if (bump() != 2) return 1;
    if (n != 100) return 2;
    return 0;
}
