/* parser options: -b */
/* With every object banked by default, a plain local pointer set from a banked array compares
   with the array, with the address of its elements and with a plain pointer object that lives
   in a bank; the address of an element goes to it as the array name does. */
int values[4];
int *cursor;

int main()
{
    int *p;
    int *q;
    int k;
    for (k = 0; k < 4; k++) values[k] = k + 10;
    p = values;
    if (p != values) return 1;
    if (!(values == p)) return 2;
    if (p > values) return 3;
    p = p + 1;
    if (!(p > values)) return 4;
    if (values >= p) return 5;
    if (p - values != 1) return 6;
    q = &values[2];
    if (*q != 12) return 7;
    if (q == &values[1]) return 8;
    if (!(q > &values[1])) return 9;
    if (&values[3] - q != 1) return 10;
    k = 3;
    if (&values[k] != q + 1) return 11;
    cursor = values + 1;
    if (cursor != p) return 12;
    if (!(q > cursor)) return 13;
    if (q - cursor != 1) return 14;
    q = cursor;
    if (*q != 11) return 15;
    if (q != cursor) return 16;
    return 0;
}
