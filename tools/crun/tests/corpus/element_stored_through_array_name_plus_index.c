/* an element stored through the sum of an array's name and an index, *(a + i) = v, lands in
   that element, for arrays at file level and in the frame, of char, int and long, with the
   index on either side and a compound assignment */
char gc[6];
int gi[4];
long gl[3];

int locals(int k)
{
    char c[5];
    int v[4];
    long w[2];
    int i;
    for (i = 0; i < 5; i++) *(c + i) = 'a' + i;
    for (i = 0; i < 4; i++) *(v + i) = i * 300 + k;
    *(w + 1) = 70000L;
    *w = -1;
    if (c[0] != 'a' || c[4] != 'e') return 1;
    if (v[0] != k || v[3] != 900 + k) return 2;
    if (w[1] != 70000L || w[0] != -1L) return 3;
    i = 2;
    *(c + i) += 2;
    *(i + v) -= 100;
    if (c[2] != 'e' || v[2] != 500 + k) return 4;
    *(c + i + 1) = *(c + 1);
    if (c[3] != 'b') return 5;
    return 0;
}

int main()
{
    int i, r;
    for (i = 0; i < 6; i++) *(gc + i) = i * 7;
    for (i = 0; i < 6; i++)
        if (gc[i] != i * 7) return 1;
    i = 3;
    *(gi + i) = -1234;
    *(i + gi - 1) = 99;
    if (gi[3] != -1234 || gi[2] != 99 || gi[0] != 0) return 2;
    *(gl + 2) = 123456L;
    i = 1;
    *(gl + i) = gl[2] + 1;
    if (gl[1] != 123457L || gl[0] != 0) return 3;
    *(gc + i) |= 0x40;
    if (gc[1] != 0x47) return 4;
    if ((r = locals(5)) != 0) return 10 + r;
    return 0;
}
