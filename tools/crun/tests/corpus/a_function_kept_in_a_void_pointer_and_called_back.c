/* parser options: -b */
/* Where every pointer is three bytes (-b, with internal data too), a function cast to a data
   pointer keeps its bank and address: stored in a void pointer (at file level and local), it
   is cast back to a pointer to function and called, a function declared before its body too. */
int later(int x);

int twice(int x) { return x + x; }

void *g;
void *pair[2];

int main()
{
    void *local;
    g = (void *)twice;
    if (((int (*)(int))g)(3) != 6) return 1;
    pair[1] = (void *)later;
    if (((int (*)(int))pair[1])(4) != 13) return 2;
    local = (void *)later;
    if (local != pair[1]) return 3;
    if (local == g) return 4;
    if (((int (*)(int))local)(1) != 4) return 5;
    g = (void *)later;
    if (((int (*)(int))g)(0) != 1) return 6;
    return 0;
}

int later(int x) { return 3 * x + 1; }
