/* && and || stop as soon as the result is known; ! gives 0 or 1 for char, int and long. */
int calls;

int touch(int v)
{
    calls++;
    return v;
}

int main()
{
    int r;
    char c = 3;
    long l = 0L;
    calls = 0;
    if (touch(0) && touch(1)) return 1;
    if (calls != 1) return 2;
    if (!(touch(1) || touch(0))) return 3;
    if (calls != 2) return 4;
    r = touch(2) && touch(3);
    if (r != 1) return 5;
    r = touch(0) || touch(0);
    if (r != 0) return 6;
    if (calls != 6) return 7;
    if (!c != 0) return 8;
    if (!l != 1) return 9;
    r = !!c;
    if (r != 1) return 10;
    return 0;
}
