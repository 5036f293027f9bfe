/* A scalar initializer whose operand carries its own sign after an operator (5 - -1,
   3 + +4) keeps the two operators apart. */
long k = 5 - -(1);
int m = 3 + +4;
int n = 2 - -1;
char c = 10 - - 3;

int main()
{
    if (k != 6L)
        return 1;
    if (m != 7)
        return 2;
    if (n != 3)
        return 3;
    if (c != 13)
        return 4;
    return 0;
}
