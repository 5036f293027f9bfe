/* Checks static pointers initialised with an array element's and a member's address. */
int tbl[4];
struct s {
    char a;
    char b;
} sv;
int *ip = &tbl[2];
char *cp = &sv.b;

int main()
{
    if (ip != &tbl[2]) return 1;
    if (cp != &sv.b) return 2;
    return 0;
}
