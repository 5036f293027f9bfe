/* A call through a function pointer held in a parameter or a structure member converts each
   argument to the type the pointer's prototype gives, as a call through a global pointer does:
   an int to a char or a long, a char to an int. */
int addi(int a, int b)
{
    return a + b;
}

char last;

void put1(char c)
{
    last = c;
}

int putr(char c)
{
    int r;
    last = c;
    r = c;
    return r;
}

long tw(long v)
{
    return v * 2;
}

struct dev {
    int id;
    long (*twice)(long);
    int (*out)(char);
} d;

int call_i(int (*f)(int, int), int x, char z)
{
    return f(x, z);
}

void call_c(void (*out)(char), int v)
{
    out(v);
}

long call_l(struct dev *p, int v)
{
    return p->twice(v);
}

int main()
{
    int v = -3;
    if (call_i(addi, 100, -1) != 99) return 1;
    call_c(put1, 66);
    if (last != 'B') return 2;
    d.twice = tw;
    if (d.twice(v) != -6L) return 3;
    if (call_l(&d, 20000) != 40000L) return 4;
    d.out = putr;
    if (d.out(0x143) != 'C') return 5;
    if (last != 'C') return 6;
    return 0;
}
