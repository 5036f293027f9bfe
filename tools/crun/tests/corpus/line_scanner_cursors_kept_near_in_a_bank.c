/* known fault: a near pointer that the word before its type puts in a bank takes three bytes */
/* a line scanner keeps its cursors into a page-zero scratch line in a bank: the cursor, the
   table of word starts and the mark of the longest word are near pointers (the word behind
   the star), while the word before the type places each in the bank */
near char line[16];
char * near probe;
extern banked char * near longest;
banked char * near cursor;
banked char * near starts[4];
banked char * near longest;

int split(void)
{
    int words = 0;
    static banked char * near mark;
    cursor = line;
    while (*cursor != 0 && words < 4) {
        while (*cursor == ' ') cursor++;
        if (*cursor == 0) break;
        starts[words++] = cursor;
        mark = cursor;
        while (*cursor != ' ' && *cursor != 0) cursor++;
        if (longest == 0 || cursor - mark > 2) longest = mark;
    }
    return words;
}

int main()
{
    const char *text = "ab cde f";
    int i;
    for (i = 0; text[i] != 0; i++) line[i] = text[i];
    line[i] = 0;
    if (sizeof(cursor) != sizeof(probe)) return 1;
    if (sizeof(starts) != 4 * sizeof(probe)) return 2;
    if (sizeof(longest) != sizeof(probe)) return 3;
    if (split() != 3) return 4;
    if (starts[0] != line || starts[1] != line + 3 || starts[2] != line + 7) return 5;
    if (*starts[1] != 'c' || starts[2][0] != 'f') return 6;
    if (longest != starts[1]) return 7;
    probe = starts[2];
    if (probe - starts[0] != 7) return 8;
    return 0;
}
