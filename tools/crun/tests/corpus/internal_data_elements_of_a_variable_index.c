/* parser options: -i */
/* With all data in page zero (-i), an element of a variable index is found at the index times
   its element's size: ints, longs and structures. */
struct item { int v; int qty; };
struct item stock[4];
int values[4];
long big[3];
int k;

int main()
{
    values[2] = 7;
    big[1] = 70000L;
    stock[2].qty = 5;
    k = 2;
    if (values[k] != 7) return 1;
    if (stock[k].qty != 5) return 2;
    k = 1;
    if (big[k] != 70000L) return 3;
    return 0;
}
