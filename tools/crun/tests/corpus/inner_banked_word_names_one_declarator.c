/* the word "banked" after a declarator's first star names the pointers that declarator's
   pointer points to, and no other declarator of the declaration: "q" of
   "char * banked *p, **q;" points to plain pointers and reads them as such */
char c1[4];
char * banked *p, **q;

int main()
{
    char *x;
    x = c1;
    q = &x;
    if (sizeof(*q) != sizeof(char *)) return 1;
    c1[1] = 4;
    if ((*q)[1] != 4) return 2;
    (*q)[2] = 6;
    if (c1[2] != 6) return 3;
    return 0;
}
