/* parser options: -b */
/* An array cast to an integer is its address, not its first element, under banked data too. */
int s[4] = { 9, 8, 7, 6 };
char text[3] = "ab";

int main()
{
    int a, b;
    a = (int)s;
    b = (int)&s[0];
    if (a != b) return 1;
    if (a == 9) return 2;
    if ((int)text != (int)&text[0]) return 3;
    if ((int)s + (int)sizeof(int) != (int)&s[1]) return 4;
    return 0;
}
