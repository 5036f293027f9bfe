/* globals without an initializer start at zero, of every type and in arrays and structures. */
char c;
int i;
long l;
int *p;
long arr[4];
struct st {
    int a;
    char b[3];
} s;

int main()
{
    if (c != 0 || i != 0 || l != 0L) return 1;
    if (p != (int *)0) return 2;
    if (arr[3] != 0L) return 3;
    if (s.a != 0 || s.b[2] != 0) return 4;
    return 0;
}
