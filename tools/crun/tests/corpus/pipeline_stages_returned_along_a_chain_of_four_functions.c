/* A chain of four functions, each returning a pointer to the next
   ("int (*(*(*f(int))(char))(long))(int)"): declared first and defined later, a pointer object
   of its type (at file level, a local with a value, a member), a type name of it, a cast to it,
   its size (in a constant expression too), and a parameter of its type (named or not, in a
   prototype); each call's arguments are converted to the types its level names (an int to the
   long, 376 cut to the char 'x'). A pipeline of stages is built by calling each stage for the
   next. */
typedef void (*any_fn)(void);

int finish(int v) { return v + 1; }

int (*third(long n))(int)
{
    return n == 3L ? finish : 0;
}

int (*(*second(char c))(long))(int)
{
    return c == 'x' ? third : 0;
}

int (*(*(*first(int k))(char))(long))(int);

typedef int (*(*(*(*stage_t)(int))(char))(long))(int);

int (*(*(*(*start)(int))(char))(long))(int);
stage_t kept;
char room[sizeof(int (*(*(*(*)(int))(char))(long))(int)) + 4];
struct holder {
    int (*(*(*(*fn)(int))(char))(long))(int);
    int n;
} h;

int run(int (*(*(*(*)(int))(char))(long))(int), int);

int run_named(int (*(*(*(*s)(int))(char))(long))(int), int v)
{
    return s(1)('x')(3)(v);
}

int main()
{
    any_fn raw;
    int total;
    if (first(1)('x')(3L)(4) != 5) return 1;
    if (first(1)(120)(3)(4) != 5) return 10;
    start = first;
    if (start(1)('x')(3)(9) != 10) return 2;
    kept = start;
    if (kept(1)('x')(3L)(0) != 1) return 3;
    raw = (any_fn)first;
    total = ((int (*(*(*(*)(int))(char))(long))(int))raw)(1)(376)(3)(20);
    if (total != 21) return 4;
    if (((stage_t)raw)(1)('x')(3L)(30) != 31) return 5;
    if (sizeof(int (*(*(*(*)(int))(char))(long))(int)) != sizeof(kept)) return 6;
    if (run(first, 40) != 41) return 7;
    if (run_named(kept, 50) != 51) return 8;
    if (first(0) != 0) return 9;
    if (sizeof(room) != sizeof(kept) + 4) return 11;
    h.fn = first;
    if (h.fn(1)('x')(3)(6) != 7) return 12;
    {
        int (*(*(*(*loc)(int))(char))(long))(int) = kept;
        if (loc(1)('x')(3)(60) != 61) return 13;
    }
    return 0;
}

int (*(*(*first(int k))(char))(long))(int)
{
    return k == 1 ? second : 0;
}

int run(int (*(*(*(*s)(int))(char))(long))(int), int v)
{
    return s(1)('x')(3)(v);
}
