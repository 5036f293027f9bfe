/* A structure in a bank and one of the same type in common memory copied both ways: by name,
   through a banked pointer, through a plain pointer and as an array element. */
struct rec { int a, b; char tag; };
struct rec plain;
banked struct rec far_copy;
struct rec arr[3];

int main()
{
    banked struct rec *q;
    struct rec *pp;
    struct rec p;
    int i;
    plain.a = 1; plain.b = 2; plain.tag = 'x';
    far_copy = plain;
    if (far_copy.a != 1 || far_copy.b != 2 || far_copy.tag != 'x') return 1;
    far_copy.a = 7;
    plain = far_copy;
    if (plain.a != 7 || plain.b != 2 || plain.tag != 'x') return 2;
    p.a = 9; p.b = 10; p.tag = 'y';
    q = &far_copy;
    *q = p;
    if (far_copy.a != 9 || far_copy.b != 10 || far_copy.tag != 'y') return 3;
    pp = &plain;
    *pp = far_copy;
    if (plain.a != 9 || plain.b != 10 || plain.tag != 'y') return 4;
    plain.b = 8;
    far_copy = *pp;
    if (far_copy.b != 8) return 5;
    i = 2;
    arr[i] = far_copy;
    if (arr[2].a != 9 || arr[2].b != 8) return 6;
    arr[1].a = 77;
    far_copy = arr[1];
    if (far_copy.a != 77) return 7;
    return 0;
}
