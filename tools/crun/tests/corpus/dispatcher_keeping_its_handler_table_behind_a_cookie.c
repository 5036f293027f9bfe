/* A dispatcher keeps the address of its handler table behind a void * cookie and reaches it back
   with a cast to a pointer to the table's rows of handlers: indexed both ways, its handlers
   called, the table sized through it, and one handler replaced through it. */
int twice(int x) { return 2 * x; }
int inc(int x) { return x + 1; }
int neg(int x) { return -x; }
int (*handlers[3])(int) = {twice, inc, neg};

int dispatch(void *cookie, int op, int arg) {
    return (*(int (*(*)[3])(int))cookie)[op](arg);
}

int main() {
    void *cookie = &handlers;
    int (*(*table)[3])(int) = (int (*(*)[3])(int))cookie;
    if (dispatch(cookie, 1, 4) != 5) return 1;
    if (((int (*(*)[3])(int))cookie)[0][2](4) != -4) return 2;
    if (sizeof(*(int (*(*)[3])(int))cookie) != sizeof(handlers)) return 3;
    (*(int (*(*)[3])(int))cookie)[2] = twice;
    if (dispatch(cookie, 2, 7) != 14) return 4;
    if ((*table)[0](8) != 16) return 5;
    return 0;
}
