/* Checks that -1 in a signed source sets each bit of a wider unsigned target. */
char c;
int i = -1;

int main()
{
    unsigned int u;
    unsigned long ul;
    c = -1;
    u = c;
    if (u != 65535) return 1;
    ul = i;
    if (ul != 4294967295L) return 2;
    return 0;
}
