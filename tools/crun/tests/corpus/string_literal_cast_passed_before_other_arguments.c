/* parser options: -b */
/* A string literal cast to a pointer, passed before other arguments or assigned */
const unsigned char *gp;
char out[8];

int take(const unsigned char *src, int n, char *dst)
{
    int i;
    for (i = 0; i < n; i++)
        dst[i] = src[i];
    dst[n] = 0;
    return src[n - 1];
}

int main()
{
    int n;

    if (take((unsigned char *)"Ma", 2, out) != 'a' || out[0] != 'M')
        return 1;
    n = 3;
    if (take((const unsigned char *)"xyz", n, out) != 'z' || out[1] != 'y')
        return 2;
    gp = (unsigned char *)"Qr";
    if (gp[1] != 'r')
        return 3;
    return 0;
}
