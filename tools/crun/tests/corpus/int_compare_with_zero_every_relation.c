/* int values compared with 0 by all six relations, taken as jumps and as values. */
int p = 5, z = 0, n = -5, big = -32768;

int main()
{
    int r;
    if (p < 0 || p <= 0 || !(p > 0) || !(p >= 0) || p == 0 || !(p != 0)) return 1;
    if (z < 0 || !(z <= 0) || z > 0 || !(z >= 0) || !(z == 0) || z != 0) return 2;
    if (!(n < 0) || !(n <= 0) || n > 0 || n >= 0 || n == 0 || !(n != 0)) return 3;
    if (!(big < 0)) return 4;
    r = (n < 0) + (p > 0) + (z == 0) + (z >= 0) + (p != 0) + (n <= 0);
    if (r != 6) return 5;
    r = (p < 0) + (n > 0) + (p == 0) + (n >= 0) + (z != 0) + (p <= 0);
    if (r != 0) return 6;
    return 0;
}
