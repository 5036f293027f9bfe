/* The literal 0 assigned to a pointer of any kind is the null pointer constant. */
struct node {
    int value;
    struct node *next;
};

int *ip;
struct node *np;
int (*fp)();

int main()
{
    ip = 0;
    np = 0;
    fp = 0;
    if (ip != 0) return 1;
    if (np != 0) return 2;
    return 0;
}
