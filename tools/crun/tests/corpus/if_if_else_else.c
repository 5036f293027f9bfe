/* Checks that each else joins the nearest unmatched if: x becomes 2, then 3. */
int main()
{
    int a, b, x;
    a = 1;
    b = 0;
    if (a) if (b) x = 1; else x = 2; else x = 3;
    if (x != 2) return 1;
    a = 0;
    if (a) if (b) x = 1; else x = 2; else x = 3;
    if (x != 3) return 2;
    return 0;
}
