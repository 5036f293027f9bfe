/* Stores m[1][2], then reads it back by stepping a row and then an int. */
int m[3][4];

int main()
{
    m[1][2] = 7;
    if (*(*(m + 1) + 2) != 7) return 1;
    if (*(m[1] + 2) != 7) return 2;
    return 0;
}
