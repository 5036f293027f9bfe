/* An initialized array of function pointers keeps the parameter types written in its
   declaration: the int arguments of a call through an element are converted to long. The text
   after the declaration must not be read as its parameter list. */
long mul(long a, long b)
{
    return a * b;
}

long add(long a, long b)
{
    return a + b;
}

long (*ops[2])(long, long) = { mul, add };
static long (*sops[1])(long, long) = { add };
int after = 7;

int main()
{
    int x;
    x = 300;
    if (ops[0](x, x) != 90000L) return 1;
    if (ops[1](x, 32767) != 33067L) return 2;
    if (sops[0](x, -x) != 0L) return 3;
    if (after != 7) return 4;
    return 0;
}
