/* a small report generator whose cursors are set where they are declared, at file level and as
   static locals, to addresses of objects in each place: a constant table and its elements, a
   constant structure's member, a banked log, a near scratch line and string literals; the
   cursors are stepped, compared and their distances taken */
struct limits { int low; int high; char unit[4]; };

const struct limits range = { -20, 120, "deg" };
const int steps[6] = { 1, 2, 5, 10, 20, 50 };
banked int log_area[8];
near char scratch[6];

const int *first_step = steps;
const int *big_step = &steps[4];
banked const int *bstep = steps + 2;
const int *high_mark = &range.high;
banked const char *unit_name = range.unit;
banked int *log_head = &log_area[0];
banked int *log_end = log_area + 8;
near char *scratch_at = scratch;
banked char *scratch_far = &scratch[1];
const char *title = "TEMP";
banked const char *title_tail = "TEMP" + 2;

int logged(void)
{
    return log_head - log_area;
}

void log_value(int v)
{
    if (log_head < log_end) *log_head++ = v;
}

int next_step(void)
{
    static const int *at = steps;
    static banked const int *bat = &steps[5];
    int v = *at;
    if (at < steps + 5) at++;
    if (*bat != 50 || bat - steps != 5) return -1;
    return v;
}

int put(char c)
{
    static near char *to = scratch;
    static banked char *mirror = scratch;
    *to++ = c;
    return (mirror[to - scratch - 1] == c) + (to - scratch_at);
}

int main()
{
    int i;

    if (*first_step != 1 || *big_step != 20 || *bstep != 5) return 1;
    if (big_step - first_step != 4 || bstep - steps != 2) return 2;
    if (*high_mark != 120 || high_mark != &range.high) return 3;
    if (unit_name[1] != 'e' || unit_name != range.unit) return 4;
    for (i = -20; i <= 120; i += *big_step) log_value(i);
    if (logged() != 8 || log_area[7] != 120 || log_head != log_end) return 5;
    if (title[3] != 'P' || title_tail[0] != 'M' || title_tail[1] != 'P') return 6;
    if (next_step() != 1 || next_step() != 2 || next_step() != 5) return 7;
    for (i = 0; i < 3; i++) next_step();
    if (next_step() != 50) return 8;
    if (put('o') != 2 || put('k') != 3) return 9;
    if (scratch_far[0] != 'k' || scratch[0] != 'o') return 10;
    if (scratch_far - 1 != scratch || scratch_far - scratch != 1) return 11;
    if (&range.unit[2] - unit_name != 2 || *(unit_name + 2) != 'g') return 12;
    return 0;
}
