/* an array outside the bank window (in page zero under internal data) goes to a banked
   pointer with the common bank byte wherever it meets one: assigned, in an initializer,
   passed, returned, as an arm of a choice and compared; the banked accesses reach it */
typedef banked unsigned char *bbytes;

unsigned char image[8];
unsigned char scratch[8];
bbytes first = image;

void copy_bytes(banked unsigned char *dst, banked unsigned char *src, int n)
{
    int i;
    for (i = 0; i < n; i++) dst[i] = src[i];
}

bbytes pick(int k)
{
    if (k) return image;
    return scratch;
}

int main()
{
    banked unsigned char *bp;
    int i;
    for (i = 0; i < 8; i++) scratch[i] = i + 1;
    copy_bytes(image, scratch, 8);
    if (image[7] != 8) return 1;
    bp = image;
    if (bp[3] != 4) return 2;
    if (bp != image || image != bp) return 9;
    if (bp == scratch) return 10;
    bp[4] = 40;
    if (image[4] != 40) return 3;
    if (first[2] != 3) return 4;
    if (pick(1)[4] != 40) return 5;
    if (pick(0)[4] != 5) return 6;
    bp = i > 3 ? image : bp;
    if (bp[4] != 40) return 7;
    bp = i > 3 ? scratch : image;
    if (bp[5] != 6) return 8;
    return 0;
}
