/* The difference of two character constants, used as a file-scope initializer, must be 1. */
int g = 'b' - 'a';

int main()
{
    if (g != 1) return 1;
    return 0;
}
