/* a noughts and crosses player: each search depth has its own board in a bank, copied from the
   one above through banked pointers; minimax scores every move, and the player picks the best
   move for a few positions and then plays a game out against itself. */
banked char boards[10][9];
unsigned char lines[8][3] = {
    { 0, 1, 2 }, { 3, 4, 5 }, { 6, 7, 8 }, { 0, 3, 6 },
    { 1, 4, 7 }, { 2, 5, 8 }, { 0, 4, 8 }, { 2, 4, 6 }
};
long nodes;

int winner(banked char *b)
{
    int i;
    char c;
    for (i = 0; i < 8; i++) {
        c = b[lines[i][0]];
        if (c != '.' && c == b[lines[i][1]] && c == b[lines[i][2]])
            return c == 'X' ? 1 : -1;
    }
    return 0;
}

int full(banked char *b)
{
    int i;
    for (i = 0; i < 9; i++)
        if (b[i] == '.') return 0;
    return 1;
}

void copy_board(banked char *to, banked char *from, int n)
{
    while (n--) *to++ = *from++;
}

/* the score for X of the board at this depth with side to move; the best move through best */
int search(int depth, char side, int *best)
{
    banked char *b = boards[depth];
    int w = winner(b), i, score, top, move = -1, reply;
    nodes++;
    if (w || full(b)) return w;
    top = side == 'X' ? -2 : 2;
    for (i = 0; i < 9; i++) {
        if (b[i] != '.') continue;
        copy_board(boards[depth + 1], b, 9);
        boards[depth + 1][i] = side;
        score = search(depth + 1, side == 'X' ? 'O' : 'X', &reply);
        if (side == 'X' ? score > top : score < top) {
            top = score;
            move = i;
        }
    }
    *best = move;
    return top;
}

void setup(char *text)
{
    banked char *b = &boards[0][0];
    while (*text) *b++ = *text++;
}

int main(void)
{
    int move, score, turn;
    char side;

    setup("XX.OO.O.X");          /* X wins at 2 */
    if (search(0, 'X', &move) != 1 || move != 2) return 1;
    setup("X.O.O.X.X");          /* X threatens twice: O loses whatever it does */
    if (search(0, 'O', &move) != 1 || move != 1) return 2;
    /* X must block at 7, and the game played out from there is a draw on a full board */
    nodes = 0;
    setup("XO..X.O.O");
    side = 'X';
    for (turn = 0; turn < 5 && !winner(boards[0]) && !full(boards[0]); turn++) {
        score = search(0, side, &move);
        if (turn == 0 && (score != 0 || move != 7 || nodes != 51)) return 3;
        boards[0][move] = side;
        side = side == 'X' ? 'O' : 'X';
    }
    if (winner(boards[0]) != 0 || !full(boards[0]) || turn != 4) return 4;
    if (boards[0][7] != 'X' || boards[0][2] != 'O') return 5;
    return 0;
}
