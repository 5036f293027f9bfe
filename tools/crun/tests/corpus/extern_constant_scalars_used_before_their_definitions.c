/* parser options: -md */
/* const scalars declared extern and used before their definitions in the file: under the large
   data models every use reaches each constant where its definition puts it (the constant area,
   for one with a value and for one without a value after such a declaration) */
extern const int g;
extern const unsigned char limit;
extern const long big;
extern const int zero;

int twice_g(void)
{
    return g * 2;
}

long scaled(int k)
{
    extern const int step;
    return big + k * step;
}

const int g = 21;
const unsigned char limit = 200;
const long big = 100000L;
const int zero;
const int step = -3;

int main()
{
    const int *p;
    if (twice_g() != 42) return 1;
    if (limit != 200) return 2;
    if (g != 21) return 3;
    if (scaled(4) != 99988L) return 4;
    if (zero != 0) return 5;
    p = &g;
    if (*p != 21) return 6;
    if (limit + zero != 200) return 7;
    return 0;
}
