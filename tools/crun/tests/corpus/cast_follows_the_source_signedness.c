/* Checks that widening casts extend by the source's sign, expecting signed char and 16-bit int. */
unsigned char uc = 200;
char ch = -1;
int x = -1;

int main()
{
    int i;
    unsigned int u;
    long l;
    i = (int)uc;
    if (i != 200) return 1;
    u = (unsigned int)ch;
    if (u != 65535) return 2;
    l = (long)(unsigned int)x;
    if (l != 65535L) return 3;
    l = (long)uc;
    if (l != 200L) return 4;
    return 0;
}
