/* long results of calls used in expressions, compared, and passed on as arguments. */
long sq(long v) { return v * v; }

long add(long a, long b) { return a + b; }

int main()
{
    long r;
    r = sq(300L) + 1L;
    if (r != 90001L) return 1;
    if (sq(1000L) != 1000000L) return 2;
    r = add(sq(3L), sq(4L));
    if (r != 25L) return 3;
    if (add(r, -25L) != 0L) return 4;
    return 0;
}
