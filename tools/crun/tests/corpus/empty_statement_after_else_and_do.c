/* An empty statement after else or do is the body, not the keyword's own ';'. */
int x, y;

int main()
{
    int n;
    x = 3;
    y = 0;
    n = 0;
    while (x) if (y) x--; else x--;
    x = 2;
    y = 1;
    while (x) if (y) x--; else ;
    n = 7;
    if (n != 7) return 1;
    do ; while (0);
    return 0;
}
