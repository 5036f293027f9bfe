/* A menu shows pages of item names. Each page keeps a cursor into its list of names in a table
   of cursors (pointers to char pointers); a cursor is moved with ++ and -- where it lies in the
   table, by index and through a pointer to the table's slots, one name at a time. */
char *fruit[4];
char *tools[3];
banked char *far_names[3];
char **cursor[2];
banked char * banked *far_cursor[2];
char ***page;

int first_letters(char **from, int n)
{
    int sum;
    sum = 0;
    while (n-- > 0)
        sum += **from++;
    return sum;
}

int main()
{
    char **c;
    int k;

    fruit[0] = "apple";
    fruit[1] = "banana";
    fruit[2] = "cherry";
    fruit[3] = "damson";
    tools[0] = "awl";
    tools[1] = "file";
    tools[2] = "saw";
    far_names[0] = "one";
    far_names[1] = "two";
    far_names[2] = "six";

    cursor[0] = fruit;
    cursor[1] = tools;
    cursor[0]++;
    if (*cursor[0] != fruit[1]) return 1;
    ++cursor[0];
    if (**cursor[0] != 'c') return 2;
    cursor[0]--;
    if (cursor[0] - fruit != 1) return 3;
    k = 1;
    cursor[k]++;
    cursor[k] += 1;
    if (**cursor[k] != 's' || cursor[1] != &tools[2]) return 4;
    --cursor[k];
    if (first_letters(cursor[1], 2) != 'f' + 's') return 5;

    page = cursor;
    (*page)++;
    if (cursor[0] != fruit + 2) return 6;
    --*page;
    --*page;
    if (**page != fruit[0]) return 7;
    page++;
    (*page)--;
    if (**page != tools[0]) return 8;
    c = (*page)++;
    if (c != tools || *page != tools + 1) return 9;
    if (***page != 'f') return 10;

    far_cursor[1] = far_names;
    far_cursor[1]++;
    if (**far_cursor[1] != 't') return 11;
    far_cursor[1]++;
    --far_cursor[1];
    if (far_cursor[1][0][1] != 'w') return 12;
    if (far_cursor[1] - far_names != 1) return 13;
    return 0;
}
