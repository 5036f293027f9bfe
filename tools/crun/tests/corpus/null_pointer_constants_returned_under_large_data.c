/* parser options: -md */
/* a function returning a data pointer returns 0 (not found) after it has handled pointers into
   the data banks: the caller sees a null pointer, whatever bank the last pointer lay in */
unsigned char grid[4][8];
char names[3][6] = { "ant", "bee", "cat" };

void *mem_find(void *s, int c, int n)
{
    unsigned char *p = s;
    for (; n > 0; n--, p++)
        if (*p == c) return p;
    return 0;
}

char *name_starting(int c)
{
    int i;
    for (i = 0; i < 3; i++)
        if (names[i][0] == c) return names[i];
    return 0;
}

int main()
{
    grid[3][2] = 1;
    if (mem_find(grid[0], 1, 8) != 0) return 1;
    if (mem_find(grid[3], 1, 8) != &grid[3][2]) return 2;
    if (mem_find(grid[3], 1, 2) != 0) return 3;
    if (name_starting('b') != names[1]) return 4;
    if (name_starting('z') != 0) return 5;
    if (name_starting('q')) return 6;
    return 0;
}
