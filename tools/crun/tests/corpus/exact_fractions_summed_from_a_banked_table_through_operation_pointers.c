/* exact arithmetic on fractions of longs: a table of terms lies in a bank; an accumulator is
   added to, reduced by or multiplied by a term through a table of operation pointers, every
   result reduced by a recursive greatest common divisor; harmonic numbers, a telescoping series
   and continued fractions check the results. */
struct fraction { long num, den; };

typedef banked struct fraction *term_ref;
typedef void (*fraction_op)(term_ref acc, term_ref t);

banked struct fraction terms[12];
int reductions;

long gcd(long a, long b) { return b ? gcd(b, a % b) : a; }

void set(term_ref f, long num, long den)
{
    long g;
    if (den < 0) { num = -num; den = -den; }
    g = gcd(num < 0 ? -num : num, den);
    if (g > 1) reductions++;
    f->num = g ? num / g : 0;
    f->den = g ? den / g : 1;
}

void add(term_ref acc, term_ref t)
{
    long g = gcd(acc->den, t->den);
    set(acc, acc->num * (t->den / g) + t->num * (acc->den / g), acc->den / g * t->den);
}

void sub(term_ref acc, term_ref t)
{
    struct fraction negated;
    negated = *t;
    negated.num = -negated.num;
    add(acc, &negated);
}

void mul(term_ref acc, term_ref t)
{
    struct fraction x, y;
    set(&x, acc->num, t->den);
    set(&y, t->num, acc->den);
    set(acc, x.num * y.num, x.den * y.den);
}

fraction_op ops[3] = { add, sub, mul };

/* folds n terms from t into acc with one operation */
void fold(term_ref acc, term_ref t, int n, fraction_op op)
{
    *acc = *t++;
    while (--n > 0) op(acc, t++);
}

/* the continued fraction of a fraction into parts; the count of parts */
int expand(term_ref from, long *parts, int most)
{
    struct fraction f;
    int n = 0;
    long q, r;
    f = *from;
    while (f.den && n < most) {
        q = f.num / f.den;
        r = f.num - q * f.den;
        parts[n++] = q;
        f.num = f.den;
        f.den = r;
    }
    return n;
}

int main(void)
{
    struct fraction h, p, q;
    long parts[12];
    int i;
    for (i = 0; i < 12; i++) set(&terms[i], 1, i + 1);
    fold(&h, terms, 12, ops[0]);
    if (h.num != 86021L || h.den != 27720L) return 1;
    /* 1/(k(k+1)) = 1/k - 1/(k+1): the sum of eleven telescopes to 11/12 */
    for (i = 0; i < 11; i++) {
        p = terms[i];
        ops[1](&p, &terms[i + 1]);
        terms[i] = p;
    }
    fold(&p, terms, 11, ops[0]);
    if (p.num != 11 || p.den != 12) return 2;
    for (i = 0; i < 6; i++) set(&terms[i], i + 2, i + 1);
    fold(&p, terms, 6, ops[2]);                 /* 2/1 * 3/2 * ... * 7/6 = 7 */
    if (p.num != 7 || p.den != 1) return 3;
    set(&q, 415, 93);
    if (expand(&q, parts, 12) != 4 || parts[0] != 4 || parts[1] != 2 || parts[2] != 6 || parts[3] != 7) return 4;
    if (expand(&h, parts, 12) != 10 || parts[0] != 3 || parts[1] != 9 || parts[8] != 15) return 5;
    set(&p, -3, 4);
    set(&terms[0], 5, -6);
    ops[1](&p, terms);
    if (p.num != 1 || p.den != 12) return 6;
    if (reductions != 16) return 7;
    return 0;
}
