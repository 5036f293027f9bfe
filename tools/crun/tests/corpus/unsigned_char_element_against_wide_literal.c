/* An unsigned char element, member or object through a pointer compared with a literal from
   128 to 255: the char is widened by its own sign once the literal is loaded. */
unsigned char t[4];
unsigned char *p;
struct pair { int i; unsigned char c; } us;

int check_local()
{
    unsigned char lt[3];
    lt[2] = 222;
    if (lt[2] != 222) return 1;
    if (lt[2] < 200) return 1;
    return 0;
}

int main()
{
    int i;
    t[1] = 200;
    if (t[1] != 200) return 1;
    if (!(t[1] == 200)) return 2;
    t[2] = 250;
    i = 2;
    if (t[i] < 200) return 3;
    if (t[i] <= 249) return 4;
    p = &t[1];
    if (*p != 200) return 5;
    if (*p > 200) return 6;
    us.c = 255;
    if (us.c != 255) return 7;
    if (us.c < 128) return 8;
    if (check_local()) return 9;
    return 0;
}
