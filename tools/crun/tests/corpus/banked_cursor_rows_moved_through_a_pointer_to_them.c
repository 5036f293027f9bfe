/* A text screen kept as rows of characters: a banked cursor over the rows is moved and read
   through a pointer to banked row pointers. */
char screen[3][5] = { "abcd", "efgh", "ijkl" };

void next_line(char (* banked *at)[5]) { ++*at; }

char glyph(char (* banked *at)[5], int line, int col) { return (*at)[line][col]; }

int main()
{
    char (* banked cur)[5];
    char (* banked *at)[5];
    int line, col;

    cur = screen;
    at = &cur;
    line = 1;
    col = 2;
    if ((*at)[line][col] != 'g') return 1;
    next_line(&cur);
    if (cur[0][0] != 'e') return 2;
    if (glyph(&cur, 1, 3) != 'l') return 3;
    if (at[0][line][col] != 'k') return 4;

    if (sizeof(*at) != sizeof(char (* banked)[5])) return 5;
    return 0;
}
