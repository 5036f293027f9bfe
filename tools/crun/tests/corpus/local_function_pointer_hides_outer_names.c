/* A local pointer to a function named like an object or a function of the file, or like a
   local of an enclosing block, hides that name in its block only. */
int val = 4;
int one()
{
    return 1;
}

int two()
{
    return 2;
}

int (*handler)();

int use_val()
{
    int (*val)();
    val = one;
    return val();
}

int use_one()
{
    int (*one)();
    one = two;
    return one();
}

int nested()
{
    int (*f)() = one;
    int r;
    r = f();
    {
        long (*f)();
        int (*handler)();
        handler = two;
        r = r * 10 + handler();
    }
    return r * 10 + f();
}

int main()
{
    if (use_val() != 1) return 1;
    if (val != 4) return 2;
    if (use_one() != 2) return 3;
    if (one() != 1) return 4;
    if (nested() != 121) return 5;
    if (handler != 0) return 6;
    return 0;
}
