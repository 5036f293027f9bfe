/* pointer objects of each kind (plain, banked, near) and tables of them kept in a plain user
   section, one named with the bank attribute and one named with the page-zero attribute,
   pointing at common, banked and near objects: initialised, assigned, passed, compared */
.sname user_section_3 work
.sname user_section_4 vault,BANK
.sname user_section_5 quick,PAGE0

char text[8] = "counter";
banked int totals[4];
near int nticks[3];

user_3 banked int *total_at = &totals[1];
user_3 banked char *tnames[2] = { "north", "south" };
user_3 near int *tick3;
user_4 banked int *bank_walk;
user_4 char *text_at = text;
user_3 near int *ticks[2];
user_5 banked int *fast_total;
user_5 near int *fast_tick;
user_4 char *fast_name = "east";

int add_all(banked int *p, int n) { int s = 0; while (n-- > 0) s += *p++; return s; }
void tick(near int *p, int by) { *p += by; }
typedef banked int *bint;
bint largest(bint a, bint b) { return *a > *b ? a : b; }

int main()
{
    int i;

    for (i = 0; i < 4; i++) totals[i] = (i + 1) * 100;
    if (*total_at != 200 || total_at[2] != 400 || add_all(total_at, 3) != 900) return 1;
    if (tnames[1][1] != 'o' || fast_name[3] != 't') return 2;
    if (text_at[3] != 'n' || text_at != text) return 3;

    tick3 = nticks;
    ticks[0] = &nticks[1];
    ticks[1] = nticks + 2;
    fast_tick = ticks[1];
    for (i = 0; i < 3; i++) tick(tick3 + i, i + 1);
    tick(ticks[0], 10);
    tick(fast_tick, 20);
    if (nticks[0] != 1 || nticks[1] != 12 || nticks[2] != 23) return 4;
    if (fast_tick != &nticks[2] || ticks[0] + 1 != fast_tick) return 5;

    bank_walk = totals;
    fast_total = largest(bank_walk + 3, total_at);
    if (fast_total != &totals[3] || *fast_total != 400) return 6;
    *fast_total -= 50;
    bank_walk += 2;
    if (*bank_walk != 300 || largest(bank_walk, fast_total) != totals + 3) return 7;
    if (fast_total - bank_walk != 1 || add_all(totals, 4) != 950) return 8;

    total_at = fast_total;
    fast_name = tnames[0];
    if (*total_at != 350 || fast_name[4] != 'h') return 9;
    text_at += 4;
    if (*text_at != 't') return 10;
    return 0;
}
