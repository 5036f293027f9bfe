/* found by the random tester: the char in A is not saved around the load of operand 2 */
char g = 0;
int i = 5;
long l = 7L;

int main()
{
    int t;
    long r;
    t = ((-74) ^ g) % (-22785);
    if (t != -74) return 1;
    t = (g + 1) - i;
    if (t != -4) return 2;
    r = (g + 2) - l;
    if (r != -5L) return 3;
    return 0;
}
