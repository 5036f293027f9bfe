/* parser options: -mc */
/* mutual recursion 110 calls deep through three functions that lie in alternating code banks:
   each call into the other bank must cost the hardware stack no more than a plain call; a char
   result and the int results come back through every return */
int down_a(int n);
int down_b(int n);

char mark(int n) { return (char)('a' + n % 26); }

int down_a(int n)
{
    if (n == 0) return 0;
    if (mark(n) != (char)('a' + n % 26)) return -1000;
    return down_b(n - 1) + 1;
}

int down_b(int n)
{
    int r;
    if (n == 0) return 0;
    r = down_a(n - 1);
    if (r < 0) return r;
    return r + 2;
}

int main()
{
    if (down_a(110) != 165) return 1;
    if (down_b(109) != 164) return 2;
    if (mark(27) != 'b') return 3;
    return 0;
}
