/* A calculator chooses a picker of operations by mode, and the picker hands out the operation:
   functions returning a pointer to functions that return a function pointer, declared first,
   defined, through type names, kept in pointer objects, tables and parameters, and called in
   one chain, or kept as a generic function pointer and cast back. The types each level names
   convert the arguments (a char stays a char). */
long (*(*choose(int mode))(int))(long);
long (*pick(int k))(long);

long twice(long v) { return v * 2; }
long thrice(long v) { return v * 3; }
long negate(long v) { return -v; }

long (*pick(int k))(long) { return k ? twice : thrice; }
long (*other(int k))(long) { return k == 2 ? negate : twice; }

long (*(*choose(int mode))(int))(long)
{
    if (mode) return pick;
    return other;
}

typedef long (*(*picker)(int))(long);
typedef long (*(*(*chooser)(int))(int))(long);

picker chosen(int mode) { return mode ? other : pick; }

long (*(*(*current)(int))(int))(long) = choose;
chooser modes[2] = { choose, choose };

long run(long (*(*(*c)(int))(int))(long), int mode, int k, long v)
{
    return c(mode)(k)(v);
}

char up(char c) { return c + 1; }
char down(char c) { return c - 1; }
char (*step_for(char k))(char) { return k == 'u' ? up : down; }
char (*(*stepper(void))(char))(char) { return step_for; }

int inc(int v) { return v + 1; }
int (*incrementer(void))(int) { return inc; }
int (*(*loose(int k))())(int) { return incrementer; }

typedef void (*any_fn)(void);

int main(void)
{
    any_fn stash = (any_fn)choose;
    long (*(*(*local)(int))(int))(long) = choose;
    chooser kept = choose;
    char (*(*(*cs)(void))(char))(char) = stepper;
    char u = 'u';
    picker pk;
    long (*op)(long);

    if (choose(1)(0)(21) != 63) return 1;
    if (choose(1)(1)(21) != 42) return 2;
    if (choose(0)(2)(21) != -21) return 3;
    if (current(0)(5)(4) != 8) return 4;
    if ((*current)(1)(1)(4) != 8) return 5;
    if (local(0)(2)(7) != -7) return 6;
    if (kept(1)(0)(7) != 21) return 7;
    if (modes[1](0)(2)(9) != -9) return 8;
    pk = choose(0);
    op = pk(2);
    if (op(3) != -3) return 9;
    if (chosen(1)(2)(5) != -5) return 10;
    if (chosen(0)(0)(5) != 15) return 11;
    if (run(choose, 1, 1, 100000L) != 200000L) return 12;
    if (stepper()(u)('a') != 'b') return 13;
    if (cs()('d')('b') != 'a') return 14;
    if (loose(3)()(4) != 5) return 15;
    if (((chooser)stash)(1)(0)(3) != 9) return 17;
    if (((long (*(*(*)(int))(int))(long))stash)(0)(2)(3) != -3) return 18;
    if (sizeof(long (*(*(*)(int))(int))(long)) != sizeof current) return 19;
    if (sizeof(chooser) != sizeof kept) return 20;
    current = 0;
    if (current != 0) return 16;
    return 0;
}
