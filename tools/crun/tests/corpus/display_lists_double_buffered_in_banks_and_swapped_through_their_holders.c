/* a double-buffered display list: drawing commands are built into the back list while the
   front one is shown, both lying in a bank; the holder in common memory keeps banked pointers
   to them and swaps them through a pointer to banked pointers. Commands are appended through
   far parameters, run into a small screen, and a frame may be drawn from a list on the stack. */
struct cmd {
    unsigned char op;
    unsigned char x, y, n;
};

struct lists {
    banked struct cmd *front;
    banked struct cmd *back;
    int n_front, n_back;
    int frames;
};

typedef banked struct cmd *cmdref;

#define W 8
#define H 4
#define CLEAR 0
#define HLINE 1
#define VLINE 2
#define DOT 3

banked struct cmd list_a[8];
banked struct cmd list_b[8];
struct lists dl;
unsigned char screen[H][W];

void emit(far struct cmd *list, int *n, int op, int x, int y, int len)
{
    far struct cmd *c = list + *n;
    c->op = op;
    c->x = x;
    c->y = y;
    c->n = len;
    ++*n;
}

void swap_lists(struct cmd * banked *a, struct cmd * banked *b, int *na, int *nb)
{
    banked struct cmd *t = *a;
    int k = *na;
    *a = *b;
    *b = t;
    *na = *nb;
    *nb = k;
}

void run(far struct cmd *c, int n)
{
    int i, j;
    for (; n > 0; n--, c++) {
        switch (c->op) {
        case CLEAR:
            for (i = 0; i < H; i++)
                for (j = 0; j < W; j++) screen[i][j] = '.';
            break;
        case HLINE:
            for (j = 0; j < c->n; j++) screen[c->y][c->x + j] = '-';
            break;
        case VLINE:
            for (i = 0; i < c->n; i++) screen[c->y + i][c->x] = '|';
            break;
        default:
            screen[c->y][c->x] = '*';
        }
    }
}

int count(unsigned char ch)
{
    int i, j, k = 0;
    for (i = 0; i < H; i++)
        for (j = 0; j < W; j++)
            if (screen[i][j] == ch) k++;
    return k;
}

/* shows the front list, then lets the caller build the next frame into the back one */
cmdref present(void)
{
    run(dl.front, dl.n_front);
    dl.frames++;
    swap_lists(&dl.front, &dl.back, &dl.n_front, &dl.n_back);
    dl.n_back = 0;
    return dl.back;
}

int main()
{
    banked struct cmd *b;
    struct cmd local[2];
    far struct cmd *pick;
    banked void *handle;
    int n = 0;
    dl.front = list_a;
    dl.back = list_b;
    emit(dl.front, &dl.n_front, CLEAR, 0, 0, 0);
    emit(dl.front, &dl.n_front, HLINE, 1, 0, 6);
    emit(dl.front, &dl.n_front, DOT, 7, 3, 0);
    b = present();
    if (b != list_a || dl.front != list_b || dl.n_front != 0 || dl.frames != 1) return 1;
    if (count('-') != 6 || count('*') != 1 || screen[0][1] != '-' || screen[3][7] != '*') return 2;
    emit(b, &n, CLEAR, 0, 0, 0);
    emit(b, &n, VLINE, 2, 0, 4);
    emit(dl.front, &dl.n_front, CLEAR, 0, 0, 0);
    emit(dl.front, &dl.n_front, VLINE, 0, 1, 3);
    emit(dl.front, &dl.n_front, VLINE, 7, 1, 3);
    if (n != 2 || list_a[1].op != VLINE || list_b[2].x != 7) return 3;
    b = present();
    if (b != list_b || count('|') != 6 || screen[2][0] != '|' || count('-') != 0) return 4;
    dl.n_front = n;
    b = present();
    if (count('|') != 4 || screen[3][2] != '|' || dl.frames != 3) return 5;
    /* a frame drawn from a list on the stack, chosen beside a banked one */
    n = 0;
    emit(local, &n, CLEAR, 0, 0, 0);
    emit(local, &n, DOT, 4, 2, 0);
    pick = dl.frames > 2 ? local : dl.front;
    if (pick != local || pick == dl.front || pick[1].op != DOT) return 6;
    run(pick, n);
    if (count('*') != 1 || screen[2][4] != '*' || count('.') != W * H - 1) return 7;
    handle = dl.back;
    if ((banked struct cmd *)handle != b || ((banked struct cmd *)handle)->op != CLEAR) return 8;
    handle = local;
    if (((banked struct cmd *)handle)[1].x != 4) return 9;
    return 0;
}
