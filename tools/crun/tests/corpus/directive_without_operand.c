/* A directive line without its operand leaves the next line to the statements. */
int x;
int y;

int main()
{
    int j;
    x = 0;
.line
    x = 5;
    if (x != 5) return 1;
.macstart
    y = 6;
.macend
    if (y != 6) return 2;
    j = 0;
.local
    j = 7;
    if (j != 7) return 3;
    return 0;
}
