/* A table of banked handlers given its entries where it is declared, through the handler's type
   name, called by index and walked through a plain pointer to handlers. */
typedef banked int (*handler)(int);

banked int sq(int v) { return v * v; }
int dbl(int v) { return v * 2; }

handler steps[2] = { sq, dbl };

int main()
{
    handler *p = steps;
    if (steps[0](3) != 9) return 1;
    if (p[1](3) != 6) return 2;
    p++;
    if ((*p)(5) != 10) return 3;
    if (p != &steps[1]) return 4;
    return 0;
}
