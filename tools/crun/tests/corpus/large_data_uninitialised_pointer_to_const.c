/* parser options: -md */
/* Under the large data model a pointer to constant data is a variable like any other: it lies
   in a bank with its entry and takes three bytes, initialised or not. */
const char *cp;
const char *cq = "pq";
int ci = 5;
const int *ip;

int main()
{
    cp = "xy";
    if (cp[1] != 'y') return 1;
    cp = cq;
    if (*cp != 'p') return 2;
    ip = &ci;
    if (*ip != 5) return 3;
    return 0;
}
