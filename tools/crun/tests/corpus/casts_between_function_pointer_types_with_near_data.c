/* parser options: -i */
/* With data pointers near (-i), pointers to functions stay full addresses: a pointer is cast
   to another pointer-to-function type (written out and through a typedef name) and called. */
typedef int (*unary)(int);

int twice(int x) { return x + x; }
long next_long(long x) { return x + 1L; }

int main()
{
    int (*f)(int);
    long (*g)(long);
    int r;
    f = twice;
    g = next_long;
    r = ((unary)f)(3);
    if (r != 6) return 1;
    if (((int (*)(int))f)(4) != 8) return 2;
    r = 0;
    r += ((unary)f)(5);
    if (r != 10) return 3;
    f = (unary)g;
    if (((long (*)(long))f)(9L) != 10L) return 4;
    if (((unary)f)(((unary)twice)(2)) == 0) return 5;
    return 0;
}
