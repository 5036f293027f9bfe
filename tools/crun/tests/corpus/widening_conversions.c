/* widening: a signed char or int sign-extends, an unsigned one zero-extends, on assignment and
   inside an int or long expression. */
char sc = -5;
unsigned char uc = 250;
int si = -2;
unsigned int ui = 65534;

int main()
{
    int i;
    long l;
    i = sc;
    if (i != -5) return 1;
    i = uc;
    if (i != 250) return 2;
    l = si;
    if (l != -2L) return 3;
    l = ui;
    if (l != 65534L) return 4;
    l = sc;
    if (l != -5L) return 5;
    if (si + 100000L != 99998L) return 6;
    i = 1000;
    if (i + sc != 995) return 7;
    return 0;
}
