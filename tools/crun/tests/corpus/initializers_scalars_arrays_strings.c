/* static initializers: scalars, negative values, partly filled arrays (the rest zero),
   strings, nested braces, longs. */
int i = -7;
char c = 'x';
long l = -100000L;
int arr[5] = {1, 2, 3};
/* The terminator and the four bytes after it are all zero. */
char word[8] = "abc";
long la[2] = {70000L, -1L};
int grid[2][3] = {{1, 2, 3}, {4, 5, 6}};
unsigned char bytes[3] = {255, 128, 0};
struct pt {
    int x;
    char y;
    long z;
} point = {3, 'q', 123456L};
/* Has no initializer, yet static storage starts as zero. */
int zeroes[4];

int main()
{
    int v;
    if (i != -7 || c != 'x' || l != -100000L) return 1;
    if (arr[2] != 3 || arr[3] != 0 || arr[4] != 0) return 2;
    if (word[2] != 'c' || word[3] != 0 || word[7] != 0) return 3;
    if (la[0] != 70000L || la[1] != -1L) return 4;
    if (grid[1][2] != 6 || grid[0][1] != 2) return 5;
    /* Going through an int shows how the byte widens: 255 and 128 must stay positive, where sign
       extension would give -1 and -128. */
    v = bytes[0];
    if (v != 255) return 6;
    v = bytes[1];
    if (v != 128) return 9;
    if (point.x != 3 || point.y != 'q' || point.z != 123456L) return 7;
    if (zeroes[0] != 0 || zeroes[3] != 0) return 8;
    return 0;
}
