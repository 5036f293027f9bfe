/* settings read from constant "key=value" lines: the keys are found in a constant table of
   constant strings, scanned with constant pointers (char *const, const char *const) that mark
   each line's bounds, and the values are kept in a section with the bank attribute, reached
   through pointers of the model's kind and banked ones returned by a lookup */
.sname user_section_4 config,BANK
.sname user_section_3 parsework

#define KEYS 4

const char *const keys[KEYS] = { "speed", "volume", "colour", "lives" };
const char *const lines[] = {
    "volume=7", "lives=3", "speed=120", "shield=on", "colour=12", "volume=9", 0
};

user_4 int values[KEYS];
user_4 unsigned char seen[KEYS];
user_3 int rejected;
user_3 const char *last_bad;

int key_index(const char *const from, const char *const to)
{
    int k, i;
    for (k = 0; k < KEYS; k++) {
        const char *key = keys[k];
        for (i = 0; from + i < to && key[i] == from[i]; i++)
            ;
        if (from + i == to && key[i] == 0) return k;
    }
    return -1;
}

int number(const char *p)
{
    int v = 0;
    while (*p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
    return v;
}

typedef banked int *value_slot;

value_slot slot_for(int k)
{
    return &values[k];
}

int parse(const char *const line)
{
    const char *eq = line;
    int k;
    while (*eq && *eq != '=') eq++;
    if (*eq != '=') return -1;
    k = key_index(line, eq);
    if (k < 0) {
        rejected++;
        last_bad = line;
        return -1;
    }
    *slot_for(k) = number(eq + 1);
    seen[k]++;
    return k;
}

void clear(banked int *const table, int n)
{
    int i;
    for (i = 0; i < n; i++) table[i] = -1;
}

int total(banked int *p, int n)
{
    int s = 0;
    while (n-- > 0) s += *p++;
    return s;
}

int main()
{
    const char *const *l;
    banked int *sp;
    int parsed = 0;

    clear(values, KEYS);
    if (values[3] != -1) return 1;
    if (key_index(lines[0], lines[0] + 6) != 1) return 2;
    if (key_index(lines[0], lines[0] + 3) != -1) return 3;
    for (l = lines; *l; l++)
        if (parse(*l) >= 0) parsed++;
    if (parsed != 5 || rejected != 1) return 4;
    if (last_bad != lines[3] || last_bad[1] != 'h') return 5;
    if (values[0] != 120 || values[1] != 9 || values[2] != 12 || values[3] != 3) return 6;
    if (seen[1] != 2 || seen[0] != 1) return 7;
    sp = slot_for(2);
    if (sp != values + 2 || *sp != 12) return 8;
    *sp += 4;
    if (values[2] != 16) return 9;
    if (total(values, KEYS) != 120 + 9 + 16 + 3) return 10;
    if (parse("speed") != -1 || parse("=5") != -1 || rejected != 2) return 11;
    return 0;
}
