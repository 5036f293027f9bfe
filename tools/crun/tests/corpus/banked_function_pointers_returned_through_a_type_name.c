/* A function whose result is a type name for a banked pointer to function ("typedef banked int
   (*bop)(int);", "bop choose(int k)") returns a three-byte code pointer under every model, the
   word naming the pointer, not the function: a banked function and a plain one returned, the
   value stored in a pointer of the type, called at once, and passed through; beside it a plain
   pointer to function returned through a type name and written out. A small command table
   picks its handlers through such functions. */
typedef int (*op)(int);
typedef banked int (*bop)(int);

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
banked int sq(int v) { return v * v; }

int (*choose(int k))(int) { return k ? dbl : inc; }
op choose2(int k) { return k ? dbl : inc; }
bop choose3(int k);
bop keep(bop f) { return f; }

bop choose3(int k)
{
    if (k == 2) return sq;
    return k ? dbl : inc;
}

int main()
{
    op f;
    bop b;
    if (choose(0)(4) != 5) return 1;
    if ((*choose(1))(4) != 8) return 2;
    f = choose2(1);
    if (f(5) != 10) return 3;
    if (choose2(0)(5) != 6) return 4;
    b = choose3(2);
    if (b(5) != 25) return 5;
    if (choose3(2)(3) != 9) return 6;
    if ((*choose3(1))(3) != 6) return 7;
    if (keep(sq)(4) != 16) return 8;
    b = choose3(0);
    if (b(9) != 10) return 9;
    if (keep(choose3(2))(6) != 36) return 10;
    return 0;
}
