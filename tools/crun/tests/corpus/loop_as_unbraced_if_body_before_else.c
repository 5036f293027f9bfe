/* Runs the loop arm of one if, then the else of another. */
int main()
{
    int i, x;
    x = 0;
    if (x == 0)
        for (i = 0; i < 3; i++)
            x++;
    else
        x = -1;
    if (x != 3) return 1;
    if (x == 0)
        while (x < 5)
            x++;
    else
        x = 9;
    if (x != 9) return 2;
    return 0;
}
