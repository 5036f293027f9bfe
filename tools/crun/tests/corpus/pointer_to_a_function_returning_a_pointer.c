/* A pointer to a function that returns a pointer keeps the returned pointer's level: the call's
   value is a pointer that can be stored, compared, indexed and followed. */
char text[6] = "hello";
int nums[3] = { 10, 20, 30 };

char *skip(char *s)
{
    return s + 1;
}

int *second(int *v)
{
    return v + 1;
}

char *(*gf)(char *) = skip;

struct scan {
    char *(*step)(char *);
    int *(*pick)(int *);
} sc;

char *twice(char *(*f)(char *), char *s)
{
    return f(f(s));
}

int main()
{
    char *(*f)(char *);
    int *(*g)(int *);
    char *r;
    f = skip;
    r = f(text);
    if (r != text + 1) return 1;
    if (*f(text) != 'e') return 2;
    if (f(text)[1] != 'l') return 3;
    g = second;
    if (*g(nums) != 20) return 4;
    if (gf(text + 3)[0] != 'o') return 5;
    sc.step = skip;
    sc.pick = second;
    if (*sc.step(text) != 'e') return 6;
    if (*sc.pick(nums + 1) != 30) return 7;
    if (*twice(skip, text) != 'l') return 8;
    if ((*f)(text) != text + 1) return 9;
    return 0;
}
