/* A plain pointer's value cast to a banked pointer is widened with the bank byte of the common
   memory it points into, and reaches the same object through the banked pointer. */
char buf[4];
char *p;
banked char *bp;

int main()
{
    char local[3];
    char *q;
    p = buf;
    bp = (banked char *)p;
    bp[1] = 5;
    if (buf[1] != 5) return 1;
    q = local;
    bp = (banked char *)(q + 1);
    *bp = 6;
    if (local[1] != 6) return 2;
    return 0;
}
