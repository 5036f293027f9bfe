/* the ?: operator with int, char and long values, nested, and as an argument. */
int pick(int a, int b) { return a > b ? a : b; }

int main()
{
    int i, j;
    char c;
    long l;
    i = 3;
    j = i > 2 ? 10 : 20;
    if (j != 10) return 1;
    j = i < 2 ? 10 : 20;
    if (j != 20) return 2;
    c = i == 3 ? 'y' : 'n';
    if (c != 'y') return 3;
    l = i ? 100000L : 5L;
    if (l != 100000L) return 4;
    j = i > 5 ? 1 : i > 2 ? 2 : 3;
    if (j != 2) return 5;
    if (pick(4, 9) != 9) return 6;
    if (pick(i ? 7 : 8, 1) != 7) return 7;
    return 0;
}
