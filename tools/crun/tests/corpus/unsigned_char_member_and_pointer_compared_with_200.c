/* Compares an unsigned char of 200 as a member and through a pointer. */
struct us {
    int k;
    unsigned char c;
};
struct us s;
unsigned char b;
unsigned char *p;

int main()
{
    s.c = 200;
    if (s.c != 200) return 1;
    b = 200;
    p = &b;
    if (*p != 200) return 2;
    return 0;
}
