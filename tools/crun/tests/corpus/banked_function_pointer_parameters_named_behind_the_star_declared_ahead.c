/* Functions declared ahead of their definitions take banked pointers to function written with
   the word behind the star, named or not: a banked function goes with its bank, a function of
   the common code with the common bank. */
banked int square(int v) { return v * v; }
int twice(int v) { return v + v; }

int apply(int k, int (* banked f)(int));
int apply_both(int (* banked)(int), int (* banked)(int), int k);

int main()
{
    if (apply(3, square) != 9) return 1;
    if (apply(3, twice) != 6) return 2;
    if (apply_both(square, twice, 2) != 8) return 3;
    return 0;
}

int apply(int k, int (* banked f)(int)) { return f(k); }
int apply_both(int (* banked f)(int), int (* banked g)(int), int k) { return g(f(k)); }
