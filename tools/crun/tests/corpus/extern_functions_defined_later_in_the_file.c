/* parser options: -mc */
/* Functions declared extern (and by prototypes) before their definitions later in the same
   file, called before they are defined: values of int, long and char, a function pointer
   returned and called, and a call from inside a nested call. (A native build agrees.) */
extern int twice(int v);
extern long widen(int v);
extern char letter(int i);
extern int (*choose(char c))(int);
int plain_later(int v);

int main(void)
{
    int (*f)(int);
    if (twice(21) != 42) return 1;
    if (widen(300) != 90000L) return 2;
    if (letter(2) != 'c') return 3;
    f = choose('t');
    if (f == 0 || f(5) != 10) return 4;
    if (choose('p')(6) != 7) return 5;
    if (twice(plain_later(twice(3))) != 14) return 6;
    if (choose(letter(3) == 'd' ? 't' : 'p')(choose('p')(1)) != 4) return 7;
    return 0;
}

int twice(int v) { return v * 2; }
long widen(int v) { return (long)v * v; }
char letter(int i) { return "abcd"[i]; }
int plain_later(int v) { return v + 1; }
int (*choose(char c))(int)
{
    if (c == 't') return twice;
    if (c == 'p') return plain_later;
    return 0;
}
