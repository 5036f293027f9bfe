/* parser options: -md */
/* ++ and -- of an element of an array of structure pointers (by a constant and a variable
   index, prefix and postfix, its value used or not) move that element by one structure in its
   own bank */
struct s { int a; char b[3]; } arr[4];
struct s *tab[3];

int main()
{
    int i = 1;
    struct s *q;
    struct s **pp = tab;
    tab[0] = &arr[0];
    tab[1] = &arr[1];
    ++tab[1];
    if (tab[1] != &arr[2]) return 1;
    tab[i]++;
    if (tab[1] != &arr[3]) return 2;
    --tab[i];
    if (tab[1] != &arr[2]) return 3;
    q = tab[1]++;
    if (q != &arr[2] || tab[1] != &arr[3]) return 4;
    q = --tab[i];
    if (q != &arr[2] || tab[1] != &arr[2]) return 5;
    tab[0]--;
    ++tab[0];
    if (tab[0] != &arr[0]) return 6;
    ++pp[1];
    if (tab[1] != &arr[3]) return 7;
    tab[1]->a = 9;
    if (arr[3].a != 9) return 8;
    return 0;
}
