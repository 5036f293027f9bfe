/* Sizes follow the indexing depth: a row of four 2-byte ints takes 8. */
long la[5];
int m[3][4];

int main()
{
    if (sizeof(la) / sizeof(la[0]) != 5) return 1;
    if (sizeof(m[1]) != 8) return 2;
    if (sizeof(m[1][2]) != 2) return 3;
    return 0;
}
