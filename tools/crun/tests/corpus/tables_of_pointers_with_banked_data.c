/* known fault: on the banked test machine a banked address loses its bank byte on the way (wrong (returned 1)) */
/* parser options: -b */
/* arrays of pointers with data banked by default: three-byte elements reached by a variable
   index, stepped through and subtracted. */
char *names[4] = { "zero", "one", "two", "three" };
int values[4] = { 10, 20, 30, 40 };
int *slots[4];

int main()
{
    int i, s;
    char **pp;
    s = 0;
    for (i = 0; i < 4; i++) slots[i] = &values[3 - i];
    for (i = 0; i < 4; i++) s += *slots[i] * (i + 1);
    if (s != 40 + 60 + 60 + 40) return 1;
    i = 2;
    if (names[i][1] != 'w' || names[i + 1][4] != 'e') return 2;
    if (&slots[3] - &slots[1] != 2) return 3;
    return 0;
}
