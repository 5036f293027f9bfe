/* parser options: -b */
/* The value of an assignment to a bit field of a banked structure is the field as stored,
   cut to its width (and sign-extended when the field is signed). */
struct bits { unsigned h : 3; unsigned l : 5; int s : 4; } b;

int main()
{
    int x, y, z;
    y = 13;
    x = b.h = y;
    if (x != 5) return 1;
    if (b.h != 5) return 2;
    y = 70;
    z = b.l = y;
    if (z != 6) return 3;
    if (b.h != 5) return 4;
    y = 9;
    x = b.s = y;
    if (x != -7) return 5;
    return 0;
}
