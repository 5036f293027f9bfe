/* a structure pointer moved by an integer points to a structure: ->, * and . on the result. */
struct t { int a; long b; char c; };
struct u { char k; int a; };
struct t ta[4];
struct u us;

int main()
{
    struct t *q, *p;
    int i;
    for (i = 0; i < 4; i++) {
        ta[i].a = 10 * i;
        ta[i].b = 100000L * i;
        ta[i].c = i + 1;
    }
    q = ta;
    i = 2;
    us.a = 1;
    if ((q + 1)->a != 10) return 1;
    if ((q + 1)->b != 100000L) return 2;
    if ((q + 1)->c != 2) return 3;
    /* With the integer on the left, it is still the integer that is scaled by the structure size. */
    if ((1 + q)->a != 10) return 4;
    p = &ta[3];
    if ((p - 1)->a != 20) return 5;
    if ((q + i)->a != 20) return 6;
    if ((i + q)->b != 200000L) return 7;
    if ((&ta[1])->a != 10) return 8;
    if ((*(q + 1)).a != 10) return 9;
    /* p is &ta[3], so p - 2 is ta[1], whose c was set to 1 + 1. */
    if ((*(p - 2)).c != 2) return 10;
    /* The integer added here is itself a structure member, us.a = 1. */
    if ((q + us.a)->a != 10) return 11;
    (q + 3)->a = 77;
    if (ta[3].a != 77) return 12;
    (q + i)->c++;
    /* c held 3 for index 2, and the step through q + i must change the element itself. */
    if (ta[2].c != 4) return 13;
    if (q + 1 != &ta[1]) return 14;
    if ((ta + 2)->a != 20) return 15;
    return 0;
}
