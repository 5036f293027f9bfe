/* A banked pointer to function given a choice between a function of the common code and a
   banked one, in either order, assigned, passed and returned. */
int add_one(int x) { return x + 1; }
banked int twice(int x) { return x * 2; }
banked int thrice(int x) { return x * 3; }

typedef banked int (*step_fn)(int);
banked int (*chosen)(int);
banked int (*spare)(int) = thrice;

int apply(banked int (*f)(int), int v) { return f(v); }

step_fn pick(int which) { return which ? add_one : twice; }
step_fn pick_other(int which) { return which ? twice : add_one; }

int main(void)
{
    int k = 1;
    chosen = k ? add_one : twice;
    if (chosen(1) != 2) return 1;
    chosen = k ? twice : add_one;
    if (chosen(5) != 10) return 2;
    k = 0;
    chosen = k ? add_one : twice;
    if (chosen(3) != 6) return 3;
    chosen = k ? twice : add_one;
    if (chosen(3) != 4) return 4;
    if (apply(k ? twice : add_one, 7) != 8) return 5;
    if (apply(!k ? twice : add_one, 7) != 14) return 6;
    if (pick(1)(5) != 6 || pick(0)(5) != 10) return 7;
    if (pick_other(1)(4) != 8 || pick_other(0)(4) != 5) return 8;
    chosen = k ? spare : add_one;
    if (chosen(2) != 3) return 9;
    chosen = !k ? spare : add_one;
    if (chosen(2) != 6) return 10;
    {
        step_fn local = k ? add_one : thrice;
        if (local(2) != 6) return 11;
    }
    return 0;
}
