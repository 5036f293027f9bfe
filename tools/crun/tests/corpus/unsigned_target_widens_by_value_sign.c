/* Storing into an unsigned target widens the value by its own sign. */
char c;
int i;
unsigned u;
unsigned long ul;
unsigned char uc;

int main()
{
    c = -1;
    u = c;
    if (u != 65535) return 1;
    i = -1;
    ul = i;
    if (ul != 0xFFFFFFFFL) return 2;
    ul = c;
    if (ul != 0xFFFFFFFFL) return 3;
    uc = 200;
    ul = uc;
    if (ul != 200L) return 4;
    u = 40000;
    ul = u;
    if (ul != 40000L) return 5;
    return 0;
}
