/* A function that returns a pointer, named in a cast to a pointer-to-function type (written out
   or through a typedef name), is its own address: kept in a pointer, passed, compared and called
   through, it gives the pointer the function returns. */
typedef char *(*stepper)(char *);

char text[4];

char *next(char *s) { return s + 1; }
char *back(char *s) { return s - 1; }
int *second(int *v) { return v + 1; }

char *walk(stepper f, char *s) { return f(s); }

int main()
{
    char *(*q)(char *);
    int *(*iq)(int *);
    int nums[3];
    text[0] = 'a';
    text[1] = 'b';
    text[2] = 'c';
    nums[0] = 10;
    nums[1] = 20;
    nums[2] = 30;
    q = (char *(*)(char *))next;
    if (*q(text) != 'b') return 1;
    if (*q(q(text)) != 'c') return 2;
    q = (stepper)back;
    if (*q(text + 2) != 'b') return 3;
    if (*walk((stepper)next, text + 1) != 'c') return 4;
    if (q != (stepper)back) return 5;
    if (*((stepper)next)(text) != 'b') return 6;
    iq = (int *(*)(int *))second;
    if (*iq(nums) != 20) return 7;
    if (*iq(iq(nums)) != 30) return 8;
    return 0;
}
