/* 0 passed to a parameter that points to a function is the null pointer: a callback that may
   be left out. */
int calls;

int tw(int x)
{
    calls++;
    return x * 2;
}

int each(int *v, int n, int (*f)(int))
{
    int i, sum;
    sum = 0;
    for (i = 0; i < n; i++) {
        if (f != 0) sum += f(v[i]);
        else sum += v[i];
    }
    return sum;
}

int vals[3] = { 1, 2, 300 };

int main()
{
    if (each(vals, 3, 0) != 303) return 1;
    if (calls != 0) return 2;
    if (each(vals, 3, tw) != 606) return 3;
    if (calls != 3) return 4;
    return 0;
}
