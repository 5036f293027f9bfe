/* An array name cast to a structure pointer lays the structure over the array's bytes, as a
   header is laid over a buffer: "->" reads and writes the bytes of the array. */
struct hdr { unsigned char kind, len; };
static unsigned char a[4] = { 10, 20, 30, 40 };
struct packet { int id; unsigned char body[4]; } pk = { 1, { 5, 6, 7, 8 } };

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
    if (((struct hdr *)pk.body)->len != 6)
        return 6;
    ((struct hdr *)pk.body)->kind = 50;
    if (pk.body[0] != 50 || pk.body[1] != 6)
        return 7;
    return 0;
}
