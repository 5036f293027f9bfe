/* Functions handing out the addresses of tables that stay out of the banks (near tables, a
   constant, a string) as data pointers, plain and banked, called right after work on banked
   data, so no bank left over from that work may ride along with the address returned. */
typedef banked int *bint;

struct pair { int a; int b; };

near int counts[4] = { 3, 5, 7, 9 };
const int limit = 11;
banked int far_counts[4];
banked struct pair far_one, far_two;

int *plain_counts(int k) { return counts + k; }
bint banked_counts(void) { return counts; }
const int *limit_at(void) { return &limit; }
char *greeting(void) { return "hello"; }
int *first_count(void) { return &counts[0]; }
bint second_count(void) { return counts + 1; }

int main()
{
    bint bp;
    int *p;
    const int *c;
    char *s;

    far_counts[1] = 40;
    far_two.a = 1;
    far_two.b = 2;
    far_one = far_two;
    p = plain_counts(1);
    if (*p != 5) return 1;
    bp = far_counts + 1;
    far_one = far_two;
    bp = banked_counts();
    if (bp[3] != 9 || bp != counts) return 2;
    bp = far_counts + 1;
    far_one = far_two;
    c = limit_at();
    if (*c != 11) return 3;
    far_one = far_two;
    s = greeting();
    if (s[1] != 'e') return 4;
    far_one = far_two;
    if (*first_count() != 3 || plain_counts(2)[1] != 9) return 5;
    if (*bp != 40 || far_one.b != 2) return 6;
    far_one = far_two;
    bp = second_count();
    if (*bp != 5 || bp[2] != 9) return 7;
    return 0;
}
