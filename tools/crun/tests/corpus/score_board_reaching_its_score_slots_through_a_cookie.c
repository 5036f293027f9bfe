/* A score board keeps the table of pointers to its players' scores behind a void * cookie and
   reaches it back with a cast whose declarator is written in parentheses, as a pointer to the
   table declared so is: read, written, stepped through, and sized. */
int alice = 10, bob = 20, carol = 30, dave = 40;
int *slots[4] = {&alice, &bob, &carol, &dave};

int (*(*board)[4]);

int total(void *cookie) {
    int i;
    int s = 0;
    for (i = 0; i < 4; i++) s += *(*(int (*(*)[4]))cookie)[i];
    return s;
}

int main() {
    void *cookie = &slots;
    int (*(*local)[4]) = (int (*(*)[4]))cookie;
    if (*(*(int (*(*)[4]))cookie)[2] != 30) return 1;
    if (((int (*(*)[4]))cookie)[0][3][0] != 40) return 2;
    *(*local)[1] = 25;
    if (bob != 25) return 3;
    board = local;
    if (total(cookie) != 105) return 4;
    if (sizeof(int (*(*)[4])) != sizeof(board)) return 5;
    if (sizeof(*board) != 4 * sizeof(int *)) return 6;
    if (*board[0][0] != 10) return 7;
    return 0;
}
