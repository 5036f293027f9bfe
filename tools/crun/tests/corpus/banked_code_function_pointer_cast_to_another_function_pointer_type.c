/* parser options: -mc */
/* Where code is banked (-mc), a pointer to function holds a bank and an address: cast to another
   pointer-to-function type and kept, it keeps both, and cast back it calls the function. */
typedef int (*unary)(int);
typedef long (*widener)(long);

long next_long(long x) { return x + 1L; }
int twice(int x) { return x + x; }

unary kept;

int main()
{
    int (*f)(int);
    long (*g)(long);
    widener h;
    g = next_long;
    f = (unary)g;
    if (((long (*)(long))f)(9L) != 10L) return 1;
    kept = (int (*)(int))g;
    h = (widener)kept;
    if (h(41L) != 42L) return 2;
    f = twice;
    g = (widener)f;
    if (((unary)g)(21) != 42) return 3;
    if ((unary)g != f) return 4;
    return 0;
}
