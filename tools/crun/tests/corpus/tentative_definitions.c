/* known fault: two tentative definitions of one name give two storage definitions */
int count;
int count;
int x, x = 3;

int main()
{
    if (count != 0) return 1;
    if (x != 3) return 2;
    return 0;
}
