/* A pointer to a function initialized with 0 at file level (or as a static local) is the null
   pointer; a handler installed later is called through it. */
int (*handler)(int) = 0;
static long (*hook)(long, long) = (0);
int calls;

int twice(int v)
{
    calls++;
    return v * 2;
}

int dispatch(int v)
{
    static int (*saved)(int) = 0;
    if (saved == 0) saved = handler;
    if (saved == 0) return -1;
    return saved(v);
}

int main()
{
    if (handler != 0) return 1;
    if (hook != 0) return 2;
    if (dispatch(4) != -1) return 3;
    handler = twice;
    if (dispatch(4) != 8 || calls != 1) return 4;
    return 0;
}
