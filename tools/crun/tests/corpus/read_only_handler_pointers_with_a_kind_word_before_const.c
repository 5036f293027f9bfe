/* Pointers that a kind word behind the star names and const then fixes (`* far const`, `* banked
   const`, `* near const`) are read as the words written the other way round (`* const far`):
   the kind gives their size, the const only keeps them from being assigned. */
struct beeper {
    int (* far const on_key)(int);
    char * banked const name;
};

char title[6] = "alarm";
near char near_buf[3] = "ok";
int presses;
char note[] = "key * far const";

far int ring(int n) { presses += n; return 'r'; }
int hum(int n) { presses -= n; return 'h'; }

static int (* banked const actions[2])(int) = { ring, hum };
char * near const short_name = near_buf;
int (* banked volatile last)(int);

int fire(int (* far const f)(int), int n) { return f(n); }

char * banked const label_of(int i) { return i ? title + 1 : title; }

int main()
{
    struct beeper b = { ring, title };
    int (* far const keep)(int) = hum;
    char * far const * const where = &b.name;
    int (* const far other)(int) = ring;
    static int (* const banked other_actions[2])(int) = { hum, ring };
    if (sizeof(b.on_key) != sizeof(other)) return 1;
    if (sizeof(b.name) != sizeof(char * const banked)) return 2;
    if (sizeof(actions) != sizeof(other_actions) || sizeof(actions) != 2 * sizeof(other)) return 3;
    if (sizeof(short_name) != sizeof(char * const near)) return 4;
    if (sizeof(keep) != sizeof(other) || other_actions[1] != other) return 5;
    if (b.on_key(2) != 'r' || presses != 2) return 6;
    if (actions[1](1) != 'h' || presses != 1) return 7;
    if (fire(actions[0], 3) != 'r' || presses != 4) return 8;
    if (fire(keep, 4) != 'h' || presses != 0) return 9;
    if ((*where)[1] != 'l' || *label_of(1) != 'l') return 10;
    if (short_name[1] != 'k') return 11;
    last = keep;
    if (last != hum || last(1) != 'h') return 12;
    if (b.name != title || label_of(0) != title) return 13;
    if (note[6] != 'f' || note[10] != 'c') return 14;
    return 0;
}
