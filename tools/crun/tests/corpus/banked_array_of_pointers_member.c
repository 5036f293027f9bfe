/* parser options: -b */
/* A member that is an array of pointers takes as many bytes an element as each access steps
   by: storing its last element leaves the next object alone. */
struct leaf { int w; };
struct node { int id; struct leaf *leaves[3]; char *names[2]; } n1, n2;
struct leaf la, lb, lc;

int main()
{
    int k;
    n2.id = 77;
    n1.id = 5;
    la.w = 11;
    lb.w = 22;
    lc.w = 33;
    n1.leaves[0] = &la;
    n1.leaves[1] = &lb;
    n1.leaves[2] = &lc;
    n1.names[0] = "ab";
    n1.names[1] = "cd";
    if (n2.id != 77) return 1;
    if (n1.leaves[2]->w != 33) return 2;
    if (n1.leaves[0]->w != 11) return 3;
    k = 1;
    if (n1.leaves[k]->w != 22) return 4;
    if (n1.names[1][1] != 'd') return 5;
    if (n1.id != 5) return 6;
    return 0;
}
