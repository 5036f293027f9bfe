char *p, c;
int **pp, *ip, x;
main()
{
    (*p)++;
    ++*p;
    *p = 0;
    *p++ = 0;
    c = *p;
    x = **pp;
    ip = *pp;
}
