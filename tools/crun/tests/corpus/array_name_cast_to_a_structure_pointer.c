/* known fault: the array's first bytes are taken as the structure pointer */
/* An array name cast to a structure pointer lays the structure over the array's bytes, as a
   header is laid over a buffer: "->" reads and writes the bytes of the array. */
struct hdr { unsigned char kind, len; };
static unsigned char a[4] = { 10, 20, 30, 40 };

int length_of(unsigned char b[])
{
    return ((struct hdr *)b)->len;
}

int main()
{
    unsigned char loc[4];
    int n;
    loc[0] = 1;
    loc[1] = 2;
    n = ((struct hdr *)a)->len;
    if (n != 20)
        return 1;
    ((struct hdr *)a)->len = 77;
    if (a[1] != 77 || a[0] != 10 || a[2] != 30)
        return 2;
    if (((struct hdr *)loc)->kind != 1)
        return 3;
    ((struct hdr *)loc)->len = 9;
    if (loc[1] != 9)
        return 4;
    if (length_of(a) != 77)
        return 5;
    return 0;
}
