/* known fault: pointer initializers with + or - give the wrong address */
char b[3];
char *p = 1 + b;
char *q = b - 1 + 2;
int x[3];
int *r = x + 1;

int main()
{
    if (p != &b[1]) return 1;
    if (q != &b[1]) return 2;
    if (r != &x[1]) return 3;
    return 0;
}
