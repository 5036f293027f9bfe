/* A command table of a banked handler type with file-level pointers to it given their values
   where they are declared: the table's name, an element's address and the table stepped. */
typedef banked int (*handler)(int);

banked int twice(int v) { return v + v; }
int inc(int v) { return v + 1; }

handler commands[4];
handler *cursor = commands;
handler *third = &commands[2];
handler *last = commands + 3;

int run(handler *h, int v)
{
    return (*h)(v);
}

int main()
{
    commands[1] = inc;
    commands[2] = twice;
    commands[3] = inc;
    if (cursor[1](1) != 2) return 1;
    if ((*third)(5) != 10) return 2;
    if (run(last, 7) != 8) return 3;
    if (last - cursor != 3) return 4;
    cursor++;
    if (cursor != &commands[1] || run(cursor, 3) != 4) return 5;
    return 0;
}
