/* products in char, int and long, at and across the width of each type. */
char c = 16;
int i = 300, k = -300;
long l = 70000L;

int main()
{
    char d;
    d = c * c;
    if (d != 0) return 1;
    if (i * i != 24464) return 2;
    if (i * k != -24464) return 3;
    if (l * 3L != 210000L) return 4;
    if (l * l != 605032704L) return 5;
    if (i * 100 != 30000) return 6;
    if (k * -1 != 300) return 7;
    if (l * -1L != -70000L) return 8;
    return 0;
}
