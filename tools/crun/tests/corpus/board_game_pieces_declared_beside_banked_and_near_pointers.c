/* A board game keeps a few of its pieces and rows in banked or near pointers, declared in the
   same lists as the plain pointers it hands to its helpers: a word behind a star names that
   pointer alone, so the plain ones go where any plain pointer goes. */
struct piece {
    int kind;
    int moves;
};

struct piece pieces[3];
int board[2][4];
char title[6] = "board";

struct piece * banked chosen, *held;
struct piece * near quick, *spare;
int (* banked saved_rows)[4], (*rows)[4];
char * near tag, *label;

struct slot {
    struct piece * far owner, *next;
};

/* Puts a piece into a plain slot. */
void take(struct piece **slot, struct piece *p)
{
    *slot = p;
}

int row_total(int (*r)[4], int i)
{
    int t, k;
    t = 0;
    for (k = 0; k < 4; ++k)
        t += r[i][k];
    return t;
}

int first_letter(char *s)
{
    return s[0];
}

int main()
{
    struct slot s;
    struct piece * far best, *worst;
    int k;

    if (sizeof(held) != sizeof(struct piece *)) return 1;
    if (sizeof(spare) != sizeof(struct piece *)) return 2;
    if (sizeof(rows) != sizeof(int (*)[4])) return 3;
    if (sizeof(label) != sizeof(char *)) return 4;
    if (sizeof(s.next) != sizeof(struct piece *)) return 5;
    if (sizeof(worst) != sizeof(struct piece *)) return 6;
    if (sizeof(quick) > sizeof(spare) || sizeof(chosen) < sizeof(held)) return 7;

    for (k = 0; k < 3; ++k) {
        pieces[k].kind = k + 1;
        pieces[k].moves = 10 * k;
    }
    for (k = 0; k < 4; ++k) {
        board[0][k] = k;
        board[1][k] = k + 10;
    }
    take(&held, &pieces[1]);
    if (held->kind != 2) return 8;
    take(&spare, &pieces[2]);
    if (spare->moves != 20) return 9;
    take(&s.next, &pieces[0]);
    if (s.next->kind != 1) return 10;
    take(&worst, &pieces[2]);
    if (worst->kind != 3) return 11;
    rows = board;
    if (row_total(rows, 1) != 46) return 12;
    label = title;
    if (first_letter(label) != 'b') return 13;

    chosen = &pieces[1];
    s.owner = &pieces[2];
    best = &pieces[0];
    saved_rows = board;
    if (chosen->moves != 10 || s.owner->kind != 3 || best->kind != 1) return 14;
    if (saved_rows[1][3] != 13) return 15;
    return 0;
}
