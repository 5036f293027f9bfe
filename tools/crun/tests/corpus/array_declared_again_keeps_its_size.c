/* an array declared again without its size (extern int a[];) keeps the size it was defined
   with, and a size given later completes an earlier declaration without one; an array of
   structures alike. */
int first[5];
extern int first[];
extern int later[];
int later[3];
int after;
struct point { int x, y; };
struct point points[4];
extern struct point points[];

int sum(int *v, int n)
{
    int i, s;
    s = 0;
    for (i = 0; i < n; i++)
        s += v[i];
    return s;
}

int main()
{
    int i;
    if (sizeof(first) != 10)
        return 1;
    if (sizeof(later) != 6)
        return 2;
    after = 77;
    for (i = 0; i < 5; i++)
        first[i] = i + 1;
    for (i = 0; i < 3; i++)
        later[i] = 10;
    if (sum(first, 5) != 15)
        return 3;
    if (sum(later, 3) != 30)
        return 4;
    if (after != 77)
        return 5;
    if (sizeof(points) != 16)
        return 6;
    points[3].y = 5;
    if (points[3].y != 5)
        return 7;
    return 0;
}
