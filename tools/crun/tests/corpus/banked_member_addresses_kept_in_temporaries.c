/* the address of a member of an element of a banked array of structures, or of a frame local
   past the 8-bit offset, passed on while another value waits beside it */
struct pt { int x; int y; long w; };
struct pt gpts[20];

int bump(int *p) { (*p)++; return *p; }
int add2(int *p, int *q) { return *p + *q; }

int frame(void)
{
    long before[70];
    struct pt pts[20];
    int n;
    pts[19].y = 5;
    pts[18].y = 7;
    before[0] = 0;
    bump(&pts[19].y);
    if (pts[19].y != 6) return 1;
    n = bump(&pts[19].y) + bump(&pts[18].y);
    if (n != 15 || pts[18].y != 8) return 2;
    if (add2(&pts[19].y, &pts[18].y) != 15) return 3;
    return (int)before[0];
}

int main()
{
    int n;
    gpts[19].y = 5;
    gpts[1].y = 7;
    n = bump(&gpts[19].y) + bump(&gpts[1].y);
    if (n != 14 || gpts[19].y != 6 || gpts[1].y != 8) return 10;
    if (add2(&gpts[19].y, &gpts[1].y) != 14) return 11;
    return frame();
}
