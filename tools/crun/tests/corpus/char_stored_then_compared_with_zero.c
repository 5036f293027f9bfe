/* known fault: a char stored to a local and then compared with 0 reads Z from the store's index load */
/* found by the random tester: the pre-optimizer drops the reload, and the ldy of the store sets Z */
char g = 2;

int main()
{
    char c;
    char pad[4];
    pad[0] = 1;
    c = g & 1;
    if (c != 0) return 1;
    c = g >> 1;
    if (c == 0) return 2;
    return 0;
}
