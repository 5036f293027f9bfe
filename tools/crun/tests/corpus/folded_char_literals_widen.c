/* Folded constants and a char variable must add up as int: 200 + 20 + 2 = 222. */
char pc = 2;

int main()
{
    int w;
    w = 2 * 100 + pc * 10 + 2;
    if (w != 222) return 1;
    return 0;
}
