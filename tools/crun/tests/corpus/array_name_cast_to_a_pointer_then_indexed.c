/* An array name cast to a pointer and then indexed reads and writes the element, as the
   same pointer held in a variable does: never the element's address. */
static unsigned char a[3] = { 10, 20, 30 };
static int w[3] = { 1000, -2000, 3000 };
signed char sc[3] = { -5, 6, -7 };
struct rec { int id; unsigned char tag[3]; } r = { 1, { 4, 5, 6 } };

int twice(int v)
{
    return v * 2;
}

int second_of(unsigned char b[])
{
    return ((unsigned char *)b)[1];
}

int main()
{
    int i = 1;
    int b;
    long l;
    unsigned char loc[3];
    loc[0] = 7;
    loc[1] = 8;
    loc[2] = 9;
    b = ((unsigned char *)a)[i];
    if (b != 20)
        return 1;
    l = ((int *)w)[i];
    if (l != -2000L)
        return 2;
    b = ((unsigned char *)a)[2];
    if (b != 30)
        return 3;
    b = ((unsigned char *)loc)[i];
    if (b != 8)
        return 4;
    b = ((unsigned char *)r.tag)[i];
    if (b != 5)
        return 5;
    b = ((signed char *)sc)[2];
    if (b != -7)
        return 6;
    b = ((unsigned char *)a)[i] * 300;
    if (b != 6000)
        return 7;
    b = 1;
    b += ((unsigned char *)a)[i];
    if (b != 21)
        return 8;
    b = ((char *)"xyz")[i];
    if (b != 'y')
        return 9;
    if (twice(((unsigned char *)a)[i]) != 40)
        return 10;
    ((unsigned char *)a)[i] += 200;
    if (a[1] != 220)
        return 11;
    ((int *)w)[2] = 5;
    if (w[2] != 5)
        return 12;
    if (second_of(a) != 220)
        return 13;
    return 0;
}
