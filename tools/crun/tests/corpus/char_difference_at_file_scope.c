/* A difference of two character constants as a file-scope initializer and a case label. */
int g = 'b' - 'a';
int h = 'z'-'a';
char d['c'-'a'];

int main()
{
    int i;
    if (g != 1) return 1;
    if (h != 25) return 2;
    if (sizeof(d) != 2) return 3;
    i = 1;
    switch (i) {
    case 'b'-'a':
        break;
    default:
        return 4;
    }
    return 0;
}
