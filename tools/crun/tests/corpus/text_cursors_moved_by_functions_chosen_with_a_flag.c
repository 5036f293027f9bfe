/* Functions that return pointers (to characters, to structures, a banked pointer through its
   type name) chosen with "?:" and kept in pointers to such functions: assigned, initialised,
   passed and returned, beside a null, by name or by "&". */
typedef banked char *bstr;

struct point {
    int x;
    int y;
};

char text[8] = "abcdef";
banked char far_text[8];
struct point home = { 1, 2 };
struct point away = { 3, 4 };

char *stay(char *s)
{
    return s;
}

char *step(char *s)
{
    return s + 1;
}

struct point *first(int k)
{
    return k ? &home : &away;
}

struct point *second(int k)
{
    return k ? &away : &home;
}

bstr far_at(int i)
{
    return far_text + i;
}

bstr far_after(int i)
{
    return far_text + i + 1;
}

typedef char *(*mover)(char *);

mover pick(int k)
{
    return k ? step : stay;
}

int run(char *(*move)(char *), char *s)
{
    return *move(s);
}

int main()
{
    char *(*move)(char *);
    struct point *(*find)(int);
    bstr (*reach)(int);
    int k;

    far_text[0] = 'x';
    far_text[1] = 'y';
    k = 1;
    move = k ? step : stay;
    if (*move(text) != 'b') return 1;
    k = 0;
    move = k ? step : stay;
    if (*move(text) != 'a') return 2;
    move = k ? step : 0;
    if (move != 0) return 3;
    k = 1;
    move = k ? step : 0;
    if (*move(text + 2) != 'd') return 4;
    move = k ? &stay : step;
    if (*move(text) != 'a') return 5;
    find = k ? second : first;
    if (find(1)->x != 3) return 6;
    k = 0;
    find = k ? second : first;
    if (find(1)->y != 2) return 7;
    reach = k ? far_after : far_at;
    if (*reach(0) != 'x') return 8;
    k = 1;
    reach = k ? far_after : far_at;
    if (*reach(0) != 'y') return 9;
    if (*pick(1)(text) != 'b' || *pick(0)(text) != 'a') return 10;
    if (run(k ? stay : step, text + 3) != 'd') return 11;
    {
        char *(*init)(char *) = k ? step : stay;
        if (*init(text + 4) != 'f') return 12;
    }
    return 0;
}
