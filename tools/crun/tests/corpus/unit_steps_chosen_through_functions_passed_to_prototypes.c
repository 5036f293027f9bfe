/* A prototype's parameter that points to functions returning a pointer to function, with its
   name left out or given ("long (*(*)(int))(long)"), and one whose functions return such a
   pointer in turn: the calls pass as many arguments as the definitions take. A unit converter
   picks a scaling step by a code and applies it. */
long twice(long v) { return v * 2; }
long thrice(long v) { return v * 3; }
long same(long v) { return v; }

long (*pick(int k))(long)
{
    if (k == 2) return twice;
    if (k == 3) return thrice;
    return same;
}

long (*(*by_unit(char u))(int))(long)
{
    return u == 'm' ? pick : 0;
}

long apply(long (*(*)(int))(long), int);
long apply_named(long (*(*chooser)(int))(long), int code, long v);
long apply_unit(long (*(*(*)(char))(int))(long), char, int);
long (*hold)(long (*(*)(int))(long), int);

int main()
{
    if (apply(pick, 3) != 9) return 1;
    if (apply(pick, 2) != 4) return 2;
    if (apply_named(pick, 2, 50L) != 100L) return 3;
    if (apply_unit(by_unit, 'm', 3) != 9) return 4;
    hold = apply;
    if (hold(pick, 2) != 4) return 5;
    return 0;
}

long apply(long (*(*g)(int))(long), int k) { return g(k)(k); }

long apply_named(long (*(*chooser)(int))(long), int code, long v) { return chooser(code)(v); }

long apply_unit(long (*(*(*u)(char))(int))(long), char c, int k) { return u(c)(k)(k); }
