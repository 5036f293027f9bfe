/* parser options: -md */
/* A member array of pointers in a banked structure, indexed by a constant: each element is a
   three-byte pointer, read whole with its bank byte, for structure pointers and others, with
   the objects pointed to in other banks than the structure. */
struct leaf {
    char tag;
    long v[20];
    int n;
};
struct node {
    int id;
    struct leaf *leaves[3];
    char *names[2];
};
struct leaf la, lb;
char s1[4] = "ab", s2[4] = "cd";
struct node n2;

int main()
{
    n2.leaves[2] = &lb;
    n2.leaves[1] = &la;
    n2.names[1] = s2;
    lb.v[19] = 1900L;
    la.n = 5;
    if (n2.leaves[2]->v[19] != 1900L)
        return 1;
    if (n2.leaves[1]->n != 5)
        return 2;
    if (n2.names[1][1] != 'd')
        return 3;
    return 0;
}
