/* ++ and -- followed at once by reads of the same int and long variables. */
int i, j;
long l, m;

int main()
{
    i = 5;
    i++;
    j = i * i;
    if (j != 36) return 1;
    i--;
    j = i + i;
    if (j != 10) return 2;
    l = 99999L;
    l++;
    m = l * 2L;
    if (m != 200000L) return 3;
    --l;
    if (l + 1L != 100000L) return 4;
    j = i++ + i;
    if (i != 6) return 5;
    return 0;
}
