/* a lexer whose states are banked functions: each reads one character of banked input and
   answers the next state's index; the states lie in a table of banked code pointers reached
   through a banked pointer over them (the table lies in a bank), and the token counts go to a structure on the stack. */
struct counts {
    int words, numbers, signs, longest;
    int run;
};

typedef banked int (*bstate)(char c, struct counts *k);

bstate states[3];
banked char input[48];

enum { SPACE, WORD, NUMBER };

int kind_of(char c)
{
    if (c >= '0' && c <= '9') return NUMBER;
    if (c >= 'a' && c <= 'z' || c >= 'A' && c <= 'Z' || c == '_') return WORD;
    return SPACE;
}

int enter(char c, struct counts *k)
{
    int next = kind_of(c);
    if (next == WORD) k->words++;
    else if (next == NUMBER) k->numbers++;
    else if (c != ' ' && c != 0) k->signs++;
    k->run = next == SPACE ? 0 : 1;
    return next;
}

banked int in_space(char c, struct counts *k)
{
    return enter(c, k);
}

banked int in_word(char c, struct counts *k)
{
    if (kind_of(c) != SPACE) {
        k->run++;
        return WORD;
    }
    if (k->run > k->longest) k->longest = k->run;
    return enter(c, k);
}

banked int in_number(char c, struct counts *k)
{
    if (kind_of(c) == NUMBER) return NUMBER;
    if (kind_of(c) == WORD) return WORD;  /* 12ab runs on as a word, not counted again */
    return enter(c, k);
}

int lex(banked char *text, struct counts *k)
{
    banked bstate *cur = &states[SPACE];
    int steps = 0;
    for (;;) {
        char c = *text++;
        cur = states + (*cur)(c, k);
        steps++;
        if (c == 0) return steps;
    }
}

void load(const char *s)
{
    banked char *d = input;
    while ((*d++ = *s++) != 0)
        ;
}

int main()
{
    struct counts k;
    banked bstate *p;
    int steps;
    states[SPACE] = in_space;
    states[WORD] = in_word;
    states[NUMBER] = in_number;
    for (p = states; p < states + 3; p++)
        if (*p == 0) return 1;
    load("let x1 = 42 + y; go_on 7ab, done");
    k.words = k.numbers = k.signs = k.longest = k.run = 0;
    steps = lex(input, &k);
    if (steps != 33) return 2;
    if (k.words != 5 || k.numbers != 2 || k.signs != 4) return 3;
    if (k.longest != 5) return 4;
    if (states[2] != in_number || *(states + 1) != in_word) return 5;
    if (sizeof(int) == 2 && (sizeof(bstate) != 3 || sizeof states != 9 || sizeof *p != 3))
        return 6;
    return 0;
}
