/* found by the random tester: !(z) + c is right alone, but on the right of > the char widens signed */
unsigned long z = 0L, w = 300L, s;
unsigned char c = 238, d = 100;

int main()
{
    s = !(z) + c;
    if (s != 239L) return 1;
    if (!(w > (!(z) + d))) return 2;
    if (!(w > (!(z) + c))) return 3;
    return 0;
}
