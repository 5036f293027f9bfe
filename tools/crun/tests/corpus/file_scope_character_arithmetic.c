/* known fault: 'b' - 'a' as a file-scope initializer is a syntax error */
int g = 'b' - 'a';

int main()
{
    if (g != 1) return 1;
    return 0;
}
