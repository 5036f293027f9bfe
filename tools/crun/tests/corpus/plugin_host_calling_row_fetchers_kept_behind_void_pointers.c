/* A plugin host keeps its entry points as void pointers: one fetches a row of a board, the
   other a row of handlers. It casts each back to a pointer to its functions, measures what a
   call leaves, reads the board through a fetched row and calls a handler of a fetched row. */
short board[3][4];
int twice(int x) { return 2 * x; }
int negate(int x) { return -x; }
int (*handlers[2][2])(int) = {{twice, negate}, {negate, twice}};

short (*board_row(int i))[4] { return &board[i]; }
int (*(*handler_row(int i))[2])(int) { return &handlers[i]; }

void *entries[2];

int main() {
    short (*(*fetch)(int))[4];
    int (*(*(*pick)(int))[2])(int);
    board[1][2] = 7;
    board[2][3] = 9;
    entries[0] = (void *)board_row;
    entries[1] = (void *)handler_row;
    fetch = (short (*(*)(int))[4])entries[0];
    if (fetch(1)[0][2] != 7) return 1;
    if (((short (*(*)(int))[4])entries[0])(1)[1][3] != 9) return 2;
    if (sizeof(*fetch(0)) != sizeof(board[0])) return 3;
    if (sizeof(short (*(*)(int))[4]) != sizeof(fetch)) return 4;
    pick = (int (*(*(*)(int))[2])(int))entries[1];
    if (pick(1)[0][0](5) != -5) return 5;
    if ((*((int (*(*(*)(int))[2])(int))entries[1])(0))[1](6) != -6) return 6;
    if (sizeof(*pick(0)) != sizeof(handlers[0])) return 7;
    if (sizeof(int (*(*(*)(int))[2])(int)) != sizeof(pick)) return 8;
    return 0;
}
