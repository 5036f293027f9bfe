/* parser options: -md */
/* an initialised const scalar (at file level and static in a function) is read where it is
   defined, as the large data model places it: in the constant area, not in a bank */
const unsigned int g = 106;
const char c = -7;
const long l = 100000L;
const int neg = -300;
static const unsigned char uc = 200;
const int *point_at_neg = &neg;

int sum_locals(int k)
{
    static const int lc = 5;
    static const long ll = -70000L;
    return k + lc + (int)(ll / 10000);
}

int main()
{
    unsigned int x;
    const int *q;
    x = g;
    if (x != 106) return 1;
    if (c != -7) return 2;
    if (l != 100000L) return 3;
    if (neg + 300 != 0) return 4;
    if (uc != 200) return 5;
    if (sum_locals(2) != 0) return 6;
    if (g * 2 != 212) return 7;
    q = &neg;
    if (*q != -300) return 8;
    if (*point_at_neg != -300) return 9;
    return 0;
}
