/* parser options: -md */
/* a function pointer stored into a member of an element of a local array of structures, at an
   index the program computes, leaves the arguments and the other locals as they were, and the
   element holds the function called through it */
struct key { char name[6]; int code; int (*handler)(int); };

int up(int v) { return v + 1; }
int down(int v) { return v - 1; }

int fill_and_call(int i, int v)
{
    struct key keys[3];
    int guard = 77;
    keys[0].code = 1;
    keys[1].code = 2;
    keys[2].code = 3;
    if (i) keys[i].handler = down;
    else keys[i].handler = up;
    keys[(i + 1) % 3].handler = up;
    if (guard != 77) return -1;
    return keys[i].handler(v) * 10 + keys[i].code;
}

int table_of_keys(int v)
{
    struct key keys[] = { { "up", 1, up }, { "down", 2, down }, { "" } };
    int i, sum = 0;
    for (i = 0; keys[i].name[0]; i++) sum = sum * 100 + keys[i].handler(v) * 10 + keys[i].code;
    return sum;
}

int main()
{
    if (fill_and_call(0, 5) != 61) return 1;
    if (fill_and_call(1, 5) != 42) return 2;
    if (fill_and_call(2, 5) != 43) return 3;
    if (table_of_keys(5) != 6142) return 4;
    return 0;
}
