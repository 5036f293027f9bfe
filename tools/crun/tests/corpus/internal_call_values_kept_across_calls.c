/* parser options: -i */
/* with internal data, a call's value kept in a temporary while another call runs (an
   argument's own call, a function pointer called with calls as arguments) is the one it
   returned. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
long widen(int v) { return v * 1000L; }
int (*pick(char c))(int, int) { return c == '+' ? add : sub; }

int main()
{
    if (add(add(1, 2), add(3, 4)) != 10) return 1;
    if (sub(add(10, 5), sub(8, 2)) != 9) return 2;
    if (pick('-')(pick('+')(1, 2), 3) != 0) return 3;
    if (widen(add(2, 3)) + widen(sub(9, 8)) != 6000L) return 4;
    return 0;
}
