/* a pointer to a pointer: reads and writes two levels down. */
int v = 5;
int *p;
int **pp;

int main()
{
    p = &v;
    pp = &p;
    if (**pp != 5) return 1;
    **pp = 9;
    if (v != 9) return 2;
    if (*pp != &v) return 3;
    return 0;
}
