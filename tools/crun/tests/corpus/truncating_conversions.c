/* narrowing: long to int and char, int to char keep the low bytes. */
long l = 70000L, m = -1L;
int i = 300, k = -200;

int main()
{
    int r;
    char c;
    r = l;
    if (r != 4464) return 1;
    r = (int)m;
    if (r != -1) return 2;
    c = i;
    if (c != 44) return 3;
    c = (char)k;
    if (c != 56) return 4;
    c = (char)l;
    if (c != 112) return 5;
    r = (int)(l / 2L);
    if (r != -30536) return 6;
    return 0;
}
