/* Checks that + binds before <<: (1 + 2) << 3 is 24. */
int x1 = 1 + 2 << 3;

int main()
{
    if (x1 != 24) return 1;
    return 0;
}
