/* Null pointers to functions and data, returned by a function that returns a pointer to
   function (as 0, as NULL and cast) after a call has left a code address behind, and chosen by
   '?:' beside a function, a pointer to one or an array (NULL on either side): each compares
   equal to 0 and the other choice still calls or reads. */
#define NULL ((void *)0)

typedef int (*unary)(int);

int twice(int x) { return x + x; }
int thrice(int x) { return 3 * x; }

unary kept;
char buf[3] = "qr";

unary zero_of(int c) { if (c) return twice; return 0; }
unary null_of(int c) { if (c) return thrice; return NULL; }
unary cast_of(int c) { if (c) return twice; return (unary)0; }
unary choice_of(int c) { return c ? NULL : thrice; }
char *text_of(int c) { return c ? (char *)0 : buf; }

int main()
{
    unary f;
    char *p;
    int c;
    c = 1;
    kept = thrice;
    if (zero_of(0) != 0) return 1;
    kept = twice;
    if (null_of(0) != NULL) return 2;
    kept = thrice;
    f = cast_of(0);
    if (f) return 3;
    f = choice_of(1);
    if (f != 0) return 4;
    if (choice_of(0)(2) != 6) return 5;
    f = zero_of(1);
    if (f(4) != 8) return 6;
    f = c ? NULL : f;
    if (f != 0) return 7;
    f = twice;
    f = !c ? f : NULL;
    if (f != NULL) return 8;
    f = thrice;
    f = !c ? NULL : f;
    if (f(5) != 15) return 9;
    p = c ? (char *)0 : buf;
    if (p != 0) return 10;
    p = text_of(0);
    if (*p != 'q') return 11;
    if (text_of(1) != NULL) return 12;
    p = !c ? buf : (char *)0;
    if (p) return 13;
    return 0;
}
