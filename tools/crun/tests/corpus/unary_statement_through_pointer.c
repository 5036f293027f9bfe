/* Negations whose results are discarded must leave ia[0] and p unchanged. */
int ia[3];
int k = 1;
int *p;

int main()
{
    ia[0] = 10;
    ia[1] = 20;
    -ia[k];
    if (ia[0] != 10) return 1;
    p = &ia[1];
    -*p;
    if (p != &ia[1]) return 2;
    return 0;
}
