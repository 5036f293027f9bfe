/* parser options: -md */
/* A row of a two-dimensional array stepped by a number, in banked data: the sum keeps the
   row's bank, so it meets the element's address and a loop to the end of the array ends. */
unsigned char grid[8][8];
unsigned char flat[64];

int main()
{
    unsigned char *p, *q;
    int n;
    p = flat + 40;
    q = &flat[40];
    if (p != q) return 1;
    p = grid[0] + 2;
    q = &grid[0][2];
    if (p != q) return 2;
    p = 3 + grid[1];
    if (p != &grid[1][3]) return 3;
    n = 0;
    for (p = grid[0]; p != grid[0] + sizeof grid; ) {
        *p++ = 7;
        if (++n > 64) return 4;
    }
    if (n != 64 || grid[7][7] != 7) return 5;
    return 0;
}
