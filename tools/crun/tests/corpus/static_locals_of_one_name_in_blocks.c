/* static locals of one name in different blocks of a function are different objects. */
struct pair { int a; char b; };

int count(int which)
{
    if (which) {
        static int n;
        n = n + 1;
        return n;
    } else {
        static int n = 100;
        n = n + 10;
        {
            static int n;
            n = n + 1000;
            /* This innermost n has its own count, and only the values of the first two calls with
               which == 0 are accepted; a third would return -1. */
            if (n != 1000 && n != 2000) return -1;
        }
        return n;
    }
}

int mixed(int which)
{
    int r;
    if (which) {
        static struct pair s;
        static int t[3];
        s.a++;
        t[1] += 2;
        r = s.a + t[1];
    } else {
        static struct pair s;
        static int t[3];
        /* The address is that of this block's t, so the store through q shows up in t[2] below. */
        static int *q = &t[2];
        s.a += 5;
        t[1] += 20;
        *q = 3;
        r = s.a + t[1] + t[2];
    }
    return r;
}

int main()
{
    if (count(1) != 1) return 1;
    if (count(0) != 110) return 2;
    if (count(1) != 2) return 3;
    if (count(0) != 120) return 4;
    if (mixed(1) != 3) return 5;
    if (mixed(0) != 28) return 6;
    if (mixed(1) != 6) return 7;
    /* Second pass through this branch: 10 + 40 + 3. */
    if (mixed(0) != 53) return 8;
    return 0;
}
