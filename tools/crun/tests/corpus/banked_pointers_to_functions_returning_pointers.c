/* A small scanner steps through text with stepping functions that return where they stop: one
   in the common code and one in a bank, kept in three-byte pointers to function written with
   the word before the type, behind the star, through a type name, as a structure member and as
   a parameter; each takes either function, and a choice between them, whichever comes first.
   Functions returning a pointer to pointers are chosen the same way. */
typedef char *(* banked stepper)(char *);

int first = 1, second = 2;
int *slots[2] = { &first, &second };

char *skip_one(char *s) { return s + 1; }
banked char *skip_two(char *s) { return s + 2; }

int **slot_at(int i) { return &slots[i]; }
banked int **slot_other(int i) { return &slots[1 - i]; }

struct scanner { int steps; char *(* banked step)(char *); };

char *walk(char *(* banked step)(char *), char *s, int times)
{
    while (times-- > 0) s = step(s);
    return s;
}

int main()
{
    char text[12];
    char *(* banked a)(char *);
    banked char *(*b)(char *);
    stepper c;
    struct scanner sc;
    int **(* banked choose)(int);
    int k;
    int i;

    for (i = 0; i < 11; i++) text[i] = 'a' + i;
    text[11] = 0;

    a = skip_two;
    if (*a(text) != 'c') return 1;
    a = skip_one;
    if (*a(text) != 'b') return 2;
    for (k = 0; k < 2; k++) {
        b = k ? skip_one : skip_two;
        if (*b(text) != (k ? 'b' : 'c')) return 3;
        c = k ? skip_two : skip_one;
        if (*c(text) != (k ? 'c' : 'b')) return 4;
        sc.step = k ? skip_one : skip_two;
        sc.steps = 3;
        if (*walk(sc.step, text, sc.steps) != (k ? 'd' : 'g')) return 5;
        if (*walk(k ? skip_two : skip_one, text, 2) != (k ? 'e' : 'c')) return 6;
        choose = k ? slot_other : slot_at;
        if (**choose(0) != (k ? 2 : 1)) return 7;
    }
    return 0;
}
