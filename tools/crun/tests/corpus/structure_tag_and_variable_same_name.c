/* known fault: a structure tag and a variable of the same name clash, though C keeps tags apart */
struct s {
    int x;
} s;

int main()
{
    s.x = 3;
    if (s.x != 3) return 1;
    return 0;
}
