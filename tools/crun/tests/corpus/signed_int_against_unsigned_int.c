/* int against unsigned int: the int converts to unsigned, as C's usual conversions say. (A
   decimal 65535 is a long in C89, so it is not compared with an int here.) */
int m1 = -1;
unsigned int one = 1;

int main()
{
    if (m1 < one) return 1;
    if (!(m1 > one)) return 2;
    if (m1 + one != 0) return 3;
    one = 65535;
    if (one != m1) return 4;
    return 0;
}
