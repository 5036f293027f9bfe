/* Checks that unsigned char elements, global and local, compare as 200 and 250. */
unsigned char t[2];

int main()
{
    int i;
    unsigned char lt[2];
    t[1] = 200;
    if (t[1] != 200) return 1;
    i = 1;
    t[i] = 250;
    if (t[i] < 200) return 2;
    lt[0] = 200;
    if (lt[0] != 200) return 3;
    return 0;
}
