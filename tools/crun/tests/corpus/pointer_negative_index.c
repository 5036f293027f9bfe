/* Reads ia[1] through a pointer to ia[2], as p[-1] and *(p - 1). */
int ia[4];

int main()
{
    int *p;
    int x;
    ia[1] = 7;
    p = &ia[2];
    x = p[-1];
    if (x != 7) return 1;
    if (*(p - 1) != 7) return 2;
    return 0;
}
