/* a declarator in parentheses declares what it declares without them: char (*gp) a pointer,
   int (gi) an int, int (arr)[3] an array, int (twice)(int) a function, and inside a function
   int (n) = 4 an initialised local. */
struct pt { int x, y; };
char (*gp);
int (gi);
int ((nested));
int (arr)[3];
struct pt (*pp), (origin);
char text[4];

int (twice)(int v)
{
    return v + v;
}

int main()
{
    int (n) = 4, *(np) = &n;
    text[0] = 'a';
    text[1] = 'b';
    gp = text;
    gp++;
    if (*gp != 'b')
        return 1;
    gi = 300;
    nested = gi + 1;
    if (nested != 301)
        return 2;
    arr[2] = 7;
    if (sizeof(arr) != 6 || arr[2] != 7)
        return 3;
    if (twice(21) != 42)
        return 4;
    if (*np != 4)
        return 5;
    origin.y = 9;
    pp = &origin;
    if (pp->y != 9)
        return 6;
    return 0;
}
