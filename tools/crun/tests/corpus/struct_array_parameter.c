/* A parameter written as an array of structures is a pointer to its first element. */
struct t {
    int a;
    long b;
    char c;
};
struct t arr[3];
struct t grid[2][3];

int first(struct t ta[])
{
    return ta->a;
}

int sum(struct t ta[], int n)
{
    return ta->a + ta[1].a + (*ta).a + ta[2].c + n;
}

long second_b(struct t ta[])
{
    ta++;
    return ta->b;
}

int corner(struct t g[][3])
{
    return g[1][2].a;
}

int main()
{
    arr[0].a = 1;
    arr[1].a = 20;
    arr[1].b = 70000L;
    arr[2].c = 4;
    grid[1][2].a = 9;
    if (first(arr) != 1) return 1;
    if (sum(arr, 300) != 326) return 2;
    if (sum(&arr[0], 0) != 26) return 3;
    if (second_b(arr) != 70000L) return 4;
    if (corner(grid) != 9) return 5;
    return 0;
}
