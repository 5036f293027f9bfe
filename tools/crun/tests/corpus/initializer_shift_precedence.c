/* known fault: in an initializer + binds weaker than << (1 + 2 << 3 gives 17, C gives 24) */
int x1 = 1 + 2 << 3;

int main()
{
    if (x1 != 24) return 1;
    return 0;
}
