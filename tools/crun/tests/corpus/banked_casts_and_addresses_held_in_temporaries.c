/* parser options: -md */
/* Casts and indirections of banked data: an array name cast to a pointer and indexed is an
   element (passed as an int too), a store through an array name cast to another pointer type
   or through an element in the in-place unary form reaches the object, and a member reached
   from the address of a member is read from its own bank. */
struct in { int a; int b; };
struct s { int m; struct in inner; int n; };
struct s sv;
static unsigned char bytes[3] = { 10, 20, 30 };
long words[2];
int ia[4];
int k;

int twice(int v) { return v * 2; }

int main()
{
    int i;
    i = 1;
    if (twice(((unsigned char *)bytes)[i]) != 40) return 1;
    if (twice(((unsigned char *)bytes)[2]) != 60) return 2;
    *(int *)words = 300;
    if (words[0] != 300L || words[1] != 0L) return 3;
    *(char *)ia = 7;
    if (ia[0] != 7) return 4;
    ia[2] = 12;
    k = 2;
    -ia[k];
    if (ia[2] != 12 && ia[2] != -12) return 5;
    if (ia[1] != 0 || ia[3] != 0) return 6;
    sv.inner.b = 12;
    sv.n = 11;
    if ((&sv.inner)->b != 12) return 7;
    if ((&sv)->n != 11) return 8;
    return 0;
}
