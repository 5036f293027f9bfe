/* A command dispatcher: a chooser picks the handler for a command code, and the dispatcher
   is handed the chooser through a banked pointer, so either a common or a banked chooser
   may be given. */
int add_one(int v) { return v + 1; }
int twice(int v) { return v * 2; }
int negate(int v) { return -v; }

int (*choose(int code))(int)
{
    if (code == 1) return add_one;
    if (code == 2) return twice;
    return negate;
}

banked int (*choose_far(int code))(int)
{
    return code == 1 ? twice : add_one;
}

int run(int (*(* banked chooser)(int))(int), int code, int v);

int (*(* far current)(int))(int);

char names[3][6] = { "load", "save", "quit" };
char * banked name_of(int i) { return names[i]; }
char * banked (* banked namer)(int) = name_of;

int main()
{
    int (*(* banked local)(int))(int);
    if (run(choose, 1, 7) != 8) return 1;
    if (run(choose, 2, 7) != 14) return 2;
    if (run(choose_far, 1, 5) != 10) return 3;
    current = choose;
    if (current(3)(4) != -4) return 4;
    local = choose_far;
    if (local(2)(20) != 21) return 5;
    local = current;
    if (local(2)(3) + 100 != 106) return 6;
    if (sizeof(local) != sizeof(current) || sizeof(current) < sizeof(int (*)(int))) return 7;
    if (namer(1)[0] != 's' || namer(2)[1] != 'u') return 8;
    return 0;
}

int run(int (*(* banked chooser)(int))(int), int code, int v)
{
    return chooser(code)(v);
}
