/* constant tables a program keeps for its messages and settings: a table of constant string
   pointers, constant records holding pointers, constant scalars declared extern in a header
   style and defined later, reached through plain and banked pointers and kept in members */
struct setting { const char *name; int low, high; const int *steps; };

/* The lengths of messages and settings are unknown until the definitions below supply 3 and 2, so
   sizeof cannot be applied to either array up here. */
extern const char *const messages[];
extern const struct setting settings[];
extern const int retries;
extern const char bell;
extern const unsigned int mask_bits;

/* Both limits are inclusive: speed runs from 1 to 4, so 9 gives 4 and 0 gives 1. */
int clamp(const struct setting *s, int v)
{
    if (v < s->low) return s->low;
    if (v > s->high) return s->high;
    return v;
}

/* m++ steps by one string pointer at a time, and the two dereferences read the first character of
   that string. */
int first_letter_sum(const char *const *m, int n)
{
    int s = 0;
    while (n-- > 0) s += **m++;
    return s;
}

const int volume_steps[4] = { 0, 5, 10, 15 };
const int speed_steps[3] = { 1, 2, 4 };
const char *const messages[3] = { "ready", "busy", "error" };
/* volume_steps and speed_steps have to be declared before this table, because its records hold
   their addresses. */
const struct setting settings[2] = {
    { "volume", 0, 15, volume_steps },
    { "speed", 1, 4, speed_steps }
};
const int retries = 3;
const char bell = 7;
const unsigned int mask_bits = 0xF0F0U;
const long big_limit;

struct panel { const struct setting *current; const char *title; int value; };

/* Only the first letters are compared, so the names in settings need distinct initials. No match
   returns a null pointer, as "x" does, and the loop bound has to follow the length of the table. */
const struct setting *by_name(const char *n)
{
    int i;
    for (i = 0; i < 2; i++)
        if (settings[i].name[0] == n[0]) return &settings[i];
    return 0;
}

int step_of(banked const int *steps, int i) { return steps[i]; }
int name_length(const char *s) { int n = 0; while (s[n]) n++; return n; }

int main()
{
    struct panel pn;
    const struct setting *sp;
    const char *const *mp;
    int i, total;

    if (retries != 3 || bell != 7 || mask_bits != 0xF0F0U || big_limit != 0L) return 1;
    if (messages[2][0] != 'e' || settings[1].steps[2] != 4) return 2;
    if (first_letter_sum(messages, 3) != 'r' + 'b' + 'e') return 3;
    mp = messages + 1;
    if ((*mp)[3] != 'y' || mp[1][4] != 'r') return 4;

    sp = by_name("speed");
    if (sp != &settings[1] || clamp(sp, 9) != 4 || clamp(sp, 0) != 1) return 5;
    if (by_name("x") != 0) return 6;

    pn.current = by_name("volume");
    pn.title = messages[0];
    /* 22 is above the high limit of volume, so 15 is stored. */
    pn.value = clamp(pn.current, 22);
    if (pn.value != 15 || pn.title[4] != 'y' || pn.current->steps[3] != 15) return 7;
    total = 0;
    for (i = 0; i < 4; i++) total += pn.current->steps[i];
    if (total != 30) return 8;

    /* speed_steps + 1 starts at the 2, so index 1 from there reads the 4. */
    if (step_of(volume_steps, 2) != 10 || step_of(speed_steps + 1, 1) != 4) return 9;
    if (name_length(settings[0].name) != 6 || name_length(messages[1]) != 4) return 10;
    if ((mask_bits & 0xFFU) != 0xF0U || retries * bell != 21) return 11;
    return 0;
}
