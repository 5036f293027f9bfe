/* A table of handlers is cast to a pointer to handlers where it is called (named, or through an
   element's address), and the call's value is returned at once: the value is what the handler
   returns, not the table's address. */
char names[3][6] = { "zero", "one", "two" };

int add_two(int n) { return n + 2; }
int times_three(int n) { return n * 3; }
long widen(int n) { return 70000L + n; }
char *name_of(int n) { return names[n]; }

int (*int_ops[2])(int) = { add_two, times_three };
long (*long_ops[1])(int) = { widen };
char *(*name_ops[1])(int) = { name_of };

int run_int(int k, int n) { return ((int (**)(int))int_ops)[k](n); }
int run_first(int n) { return (*(int (**)(int))int_ops)(n); }
int run_second(int n) { return ((int (**)(int))&int_ops[0])[1](n); }
long run_long(int n) { return ((long (**)(int))long_ops)[0](n); }
char *run_name(int n) { return ((char *(**)(int))name_ops)[0](n); }

int main()
{
    char *s;
    if (run_int(0, 5) != 7) return 1;
    if (run_int(1, 5) != 15) return 2;
    if (run_first(1) != 3) return 3;
    if (run_second(4) != 12) return 4;
    if (run_long(5) != 70005L) return 5;
    s = run_name(2);
    if (s != names[2] || s[1] != 'w') return 6;
    s = ((char *(**)(int))name_ops)[0](1);
    if (s[0] != 'o' || s[2] != 'e') return 7;
    return 0;
}
