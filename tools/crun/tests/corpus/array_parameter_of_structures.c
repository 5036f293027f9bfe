/* An array parameter is a pointer, so -> on it reaches arr[0]. */
struct t {
    int a;
    int b;
};
struct t arr[2];

int first(struct t ta[])
{
    return ta->a;
}

int main()
{
    arr[0].a = 9;
    if (first(arr) != 9) return 1;
    return 0;
}
