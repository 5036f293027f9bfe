/* A cast to a pointer measures as the pointer its type names under every model: a pointer to
   function pointers, a near pointer where data is banked, a structure pointer, a pointer to
   banked function pointers and a pointer to pointers, each as the type written out. */
typedef banked int (*bstep)(int);
struct cell { int value; char mark; };
char buf[4];
int main(void)
{
    char *p = buf;
    if (sizeof((int (**)(int))0) != sizeof(int (**)(int))) return 1;
    if (sizeof((near char *)buf) != sizeof(near char *)) return 2;
    if (sizeof((struct cell *)0) != sizeof(struct cell *)) return 3;
    if (sizeof((bstep *)0) != sizeof(bstep *)) return 4;
    if (sizeof((char **)0) != sizeof(char **)) return 5;
    if (sizeof((void *)0) != sizeof(void *)) return 6;
    if (sizeof((near char *)buf) != sizeof((near char *)p)) return 7;
    return 0;
}
