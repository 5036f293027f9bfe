/* parser options: -mc */
/* functions called before any declaration of them, with banked code: the calls reach them
   through their banks as calls after a prototype do */
int twice_plus_one(int a) { return doubled(a) + 1; }
int doubled(int a) { return a * 2; }
int count_down(int n) { return n == 0 ? 0 : 1 + count_again(n - 1); }
int count_again(int n) { return n == 0 ? 0 : 1 + count_down(n - 1); }

int main()
{
    if (twice_plus_one(3) != 7) return 1;
    if (count_down(9) != 9) return 2;
    return 0;
}
