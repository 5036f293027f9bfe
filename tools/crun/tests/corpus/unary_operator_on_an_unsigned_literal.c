/* found by the random tester: C gives the unsigned int 12389, widened to the unsigned long 12389 */
unsigned long ul;

int main()
{
    ul = -(0xCF9B);
    if (ul != 12389L) return 1;
    return 0;
}
