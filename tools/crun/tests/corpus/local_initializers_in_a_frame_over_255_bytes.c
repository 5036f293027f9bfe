/* lists of locals whose elements lie past the first 255 bytes of the frame: a long buffer
   filled with zeros behind a short string, structures with pointers and longs behind it */
struct entry { char *key; long value; unsigned char flags; };

int lookup(char *key)
{
    char line[400] = "head";
    struct entry table[3] = { { "one", 100000L, 1 }, { "two", -2L }, { "six", 6L, 255 } };
    int tail[4] = { 7, 8 };
    int i, j;
    for (i = 4; i < 400; i++)
        if (line[i] != 0) return -1;
    if (line[0] != 'h' || line[3] != 'd' || tail[1] != 8 || tail[3] != 0) return -2;
    for (i = 0; i < 3; i++) {
        for (j = 0; key[j] && key[j] == table[i].key[j]; j++)
            ;
        if (key[j] == 0 && table[i].key[j] == 0) return (int)(table[i].value % 1000) + table[i].flags;
    }
    return -3;
}

int main()
{
    if (lookup("one") != 1) return 1;
    if (lookup("two") != -2) return 2;
    if (lookup("six") != 6 + 255) return 3;
    if (lookup("ten") != -3) return 4;
    return 0;
}
