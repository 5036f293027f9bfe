/* A filter pipeline is a table of stage functions walked by a pointer to function pointers:
   the walker is stepped with ++, +=, -- and -=, compared with the table's end and the stage
   count is a difference. A second pipeline of banked stage pointers lies in a bank and is
   walked by a banked pointer to its entries. */
typedef int (*stage)(int);
typedef banked int (*bstage)(int);

int twice(int v) { return v * 2; }
int plus3(int v) { return v + 3; }
int halve(int v) { return v / 2; }
int negate(int v) { return -v; }

stage line1[5];
banked bstage line2[4];

int run(stage *first, stage *last, int v)
{
    stage *s;
    for (s = first; s < last; s++)
        v = (*s)(v);
    return v;
}

int run_back(banked bstage *first, int n, int v)
{
    banked bstage *s;
    s = first + n;
    while (s > first) {
        --s;
        v = (*s)(v);
    }
    return v;
}

int main()
{
    stage *w;
    stage *end;
    banked bstage *b;
    int v;

    line1[0] = twice;
    line1[1] = plus3;
    line1[2] = halve;
    line1[3] = negate;
    line1[4] = 0;
    line2[0] = halve;
    line2[1] = twice;
    line2[2] = plus3;
    line2[3] = twice;

    if (sizeof(*w) != sizeof(stage)) return 1;
    if (sizeof(line1) != 5 * sizeof(stage)) return 2;
    if (sizeof(*b) != sizeof(bstage)) return 3;

    for (end = line1; *end; end++)
        ;
    if (end - line1 != 4) return 4;
    if (end != &line1[4]) return 5;

    if (run(line1, end, 5) != -6) return 6;
    if (run(line1 + 1, end - 1, 4) != 3) return 7;

    w = line1;
    w += 2;
    if ((*w)(9) != 4) return 8;
    if ((*w--)(20) != 10) return 9;
    if ((*w)(1) != 4) return 10;
    w -= 1;
    if (w != line1 || w >= end) return 11;
    ++w;
    if (w[2](7) != -7) return 12;
    if (end - w != 3) return 13;

    /* the banked pipeline runs its stages last to first */
    if (run_back(line2, 4, 1) != 5) return 14;
    b = line2;
    b++;
    if ((*b)(6) != 12) return 15;
    b += 2;
    if (b - line2 != 3) return 16;
    if (b[-1](1) != 4) return 17;
    if (b <= line2 || b != &line2[3]) return 18;
    *b = negate;
    v = run_back(line2, 4, 5);
    if (v != -2) return 19;
    return 0;
}
