/* polynomials kept as lists of terms (coefficient, power) in falling power order, the terms
   lying in a bank: sums, products and derivatives are built by appending through a banked
   pointer to the last link, which starts at a list head on the caller's frame. */
struct term {
    long coef;
    int power;
    banked struct term *next;
};

typedef banked struct term *poly;
/* Points at a link, not at a term: either a list head held in a local or the next member of a term
   in the bank. Appending therefore needs no special case for an empty list. */
typedef banked poly *tail_link;

banked struct term terms[48];
poly free_terms;

void init_terms(void)
{
    int i;
    free_terms = 0;
    /* Each term is pushed in front, so the last array element is the first one handed out. */
    for (i = 0; i < 48; i++) {
        terms[i].next = free_terms;
        free_terms = terms + i;
    }
}

/* Returns the link to append through next, which the caller must keep. A zero coefficient takes no
   term and returns the same link, so lists built here hold no zero terms. */
tail_link append(tail_link tail, long coef, int power)
{
    poly t;
    if (coef == 0) return tail;
    t = free_terms;
    /* The free list must move on before t->next is cleared below, or the remaining free terms
       would be lost. */
    free_terms = t->next;
    t->coef = coef;
    t->power = power;
    t->next = 0;
    *tail = t;
    return &t->next;
}

/* Gives a whole list back to the free list; an empty one is fine. The successor is read first
   because the link is then overwritten. */
void release(poly p)
{
    poly next;
    for (; p; p = next) {
        next = p->next;
        p->next = free_terms;
        free_terms = p;
    }
}

poly from_table(long *coefs, int degree)
{
    poly head = 0;
    tail_link tail = &head;
    int i;
    for (i = degree; i >= 0; i--) tail = append(tail, coefs[i], i);
    return head;
}

/* Merges two lists that must both be in falling power order. The result is made of new terms, so a
   and b stay intact and still belong to the caller. Equal powers whose coefficients cancel leave
   no term. */
poly add(poly a, poly b)
{
    poly head = 0;
    tail_link tail = &head;
    while (a || b) {
        if (!b || a && a->power > b->power) { tail = append(tail, a->coef, a->power); a = a->next; }
        else if (!a || b->power > a->power) { tail = append(tail, b->coef, b->power); b = b->next; }
        else { tail = append(tail, a->coef + b->coef, a->power); a = a->next; b = b->next; }
    }
    return head;
}

poly multiply(poly a, poly b)
{
    poly sum = 0, row, next_sum, q;
    tail_link tail;
    for (; a; a = a->next) {
        row = 0;
        tail = &row;
        for (q = b; q; q = q->next) tail = append(tail, a->coef * q->coef, a->power + q->power);
        /* The sum shares no terms with its inputs, so both can be released right after. */
        next_sum = add(sum, row);
        release(sum);
        release(row);
        sum = next_sum;
    }
    return sum;
}

poly derivative(poly a)
{
    poly head = 0;
    tail_link tail = &head;
    /* A constant term can only be last in falling order, so the loop may stop at power 0. */
    for (; a && a->power > 0; a = a->next) tail = append(tail, a->coef * a->power, a->power - 1);
    return head;
}

/* Horner's scheme over every power, including those with no term: 2x^3 + 3x^2 - 1 at 2 runs 2, 7,
   14, 27. An empty list gives 0. */
long value(poly p, long x)
{
    long v = 0;
    int power = p ? p->power : 0;
    for (; power >= 0; power--) {
        v *= x;
        if (p && p->power == power) { v += p->coef; p = p->next; }
    }
    return v;
}

int length(poly p)
{
    int n = 0;
    for (; p; p = p->next) n++;
    return n;
}

int main()
{
    static long a_coefs[4] = { -1, 0, 3, 2 };   /* 2x^3 + 3x^2 - 1 */
    static long b_coefs[3] = { 5, -2, 1 };      /* x^2 - 2x + 5 */
    poly a, b, s, m, d;
    int free_before;

    init_terms();
    a = from_table(a_coefs, 3);
    b = from_table(b_coefs, 2);
    if (length(a) != 3 || a->power != 3 || a->next->next->coef != -1) return 1;
    s = add(a, b);
    if (length(s) != 4 || value(s, 2) != 32 || value(s, -3) != -8) return 2;
    m = multiply(a, b);
    if (m->power != 5 || length(m) != 6 || value(m, 2) != 27 * 5) return 3;
    if (value(m, -1) != 0 || m->next->coef != -1 || value(m, 10) != 2299L * 85) return 4;
    d = derivative(m);
    if (d->coef != 10 || d->power != 4 || value(d, 1) != 48) return 5;
    release(d);
    release(s);
    /* Taken while a, b and m are still held; the derivatives made next must all be returned for
       the count to match again. */
    free_before = length(free_terms);
    d = derivative(a);
    s = derivative(d);
    release(d);
    d = derivative(s);
    release(s);
    if (length(d) != 1 || d->coef != 12 || d->power != 0) return 6;
    release(d);
    if (length(free_terms) != free_before) return 7;
    s = add(m, multiply(b, b));
    if (value(s, 3) != 640 + 64 || free_terms == 0) return 8;
    return 0;
}
