/* known fault: character constants 128-255 are positive although char is signed */
char c = '\377';

int main()
{
    int i;
    if (c != '\377') return 1;
    i = '\200';
    if (i != -128) return 2;
    return 0;
}
