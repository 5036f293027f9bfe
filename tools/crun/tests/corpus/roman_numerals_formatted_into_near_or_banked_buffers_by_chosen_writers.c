/* roman numerals: a table of { value, symbol } pairs lies in a bank with banked pointers to its
   symbols; numbers are written into either a near scratch line or a banked log line through a
   cursor chosen with ?:, read back by a parser that steps a far cursor, and checked both ways. */
typedef banked char *btext;
typedef far char *ftext;
typedef btext (*emitter)(btext at, int value);

struct numeral {
    int value;
    btext symbol;
};

banked char symbols[13][3];
banked struct numeral table[13];
banked char log_line[64];

void setup(void)
{
    static const char *const names[13] = {
        "M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"
    };
    static const int values[13] = { 1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1 };
    int i, j;
    for (i = 0; i < 13; i++) {
        for (j = 0; names[i][j]; j++) symbols[i][j] = names[i][j];
        symbols[i][j] = 0;
        table[i].value = values[i];
        table[i].symbol = symbols[i];
    }
}

/* writes value at at, answers the end of what was written */
btext roman(btext at, int value)
{
    banked struct numeral *n = table;
    while (value > 0) {
        btext s;
        while (n->value > value) n++;
        for (s = n->symbol; *s; s++) *at++ = *s;
        value -= n->value;
    }
    *at = 0;
    return at;
}

btext arabic(btext at, int value)
{
    char digits[6];
    int k = 0;
    do digits[k++] = (char)('0' + value % 10); while ((value /= 10) != 0);
    while (k > 0) *at++ = digits[--k];
    *at = 0;
    return at;
}

int weight(char c)
{
    switch (c) {
    case 'I': return 1;    case 'V': return 5;    case 'X': return 10;
    case 'L': return 50;   case 'C': return 100;  case 'D': return 500;
    case 'M': return 1000;
    }
    return 0;
}

int parse(ftext *cur)
{
    int total = 0, w, next;
    while ((w = weight(**cur)) != 0) {
        next = weight((*cur)[1]);
        total += next > w ? -w : w;
        (*cur)++;
    }
    return total;
}

int main(void)
{
    static const int samples[] = { 1987, 2024, 3999, 444, 9, 14, 1 };
    static near char scratch[20];
    emitter writers[2];
    int i, total = 0;
    btext end = log_line;
    setup();
    writers[0] = roman;
    writers[1] = arabic;
    for (i = 0; i < 7; i++) {
        int to_log = i & 1;
        btext at = to_log ? end : scratch;
        ftext cur;
        btext stop = writers[0](at, samples[i]);
        cur = at;
        if (parse(&cur) != samples[i] || cur != stop) return 1 + i;
        if (to_log) {
            *stop++ = ' ';
            end = writers[1](stop, samples[i]);
            *end++ = ';';
            total += samples[i];
        }
    }
    *end = 0;
    if (total != 2024 + 444 + 14 || end - log_line != 12 + 11 + 7) return 10;
    if (log_line[0] != 'M' || log_line[5] != 'V' || log_line[6] != ' ' || log_line[7] != '2') return 11;
    roman(scratch, 3888);
    for (i = 0; scratch[i]; i++)
        ;
    if (i != 15 || scratch[14] != 'I' || scratch[0] != 'M') return 12;
    return 0;
}
