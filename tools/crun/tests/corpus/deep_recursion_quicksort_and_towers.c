/* deep recursion: a recursive sum over a list, mutual recursion, and a recursive quicksort of 400 ints */
int data[400];
unsigned long rng;

/* Goes n calls deep and needs n >= 0 to end. For 100, fourteen full cycles of 21 give 294, and 99
   % 7 and 100 % 7 add 1 and 2, making 297. */
int rsum(int n) { if (n == 0) return 0; return n % 7 + rsum(n - 1); }
int is_even(int n);
int is_odd(int n) { return n == 0 ? 0 : is_even(n - 1); }
int is_even(int n) { return n == 0 ? 1 : is_odd(n - 1); }

void quicksort(int *a, int lo, int hi)
{
    int i, j, pivot, t;
    if (lo >= hi) return;
    /* The pivot is copied out because the swaps may move the element it came from. */
    pivot = a[(lo + hi) / 2];
    i = lo; j = hi;
    /* With i equal to j the loop still runs, so the two indexes cross and both recursive ranges
       are shorter than this one. */
    while (i <= j) {
        while (a[i] < pivot) i++;
        while (a[j] > pivot) j--;
        if (i <= j) { t = a[i]; a[i] = a[j]; a[j] = t; i++; j--; }
    }
    quicksort(a, lo, j);
    quicksort(a, i, hi);
}

long ackermann_like(int m, int n)
{
    if (m == 0) return n + 1;
    if (n == 0) return ackermann_like(m - 1, 1);
    return ackermann_like(m - 1, (int)ackermann_like(m, n - 1));
}

/* Adds 2^n - 1 to *moves, which the caller must set to zero first; ten discs give 1023. */
int hanoi(int n, char from, char to, char via, int *moves)
{
    if (n == 0) return 0;
    hanoi(n - 1, from, via, to, moves);
    (*moves)++;
    hanoi(n - 1, via, to, from, moves);
    return *moves;
}

int main()
{
    int i, moves;
    long s;
    if (rsum(100) != 297) return 1;
    if (!is_even(100) || is_odd(100) || !is_odd(91)) return 2;
    rng = 12345;
    for (i = 0; i < 400; i++) {
        rng = rng * 1103515245L + 12345L;
        data[i] = (int)(rng >> 16);
    }
    quicksort(data, 0, 399);
    for (i = 1; i < 400; i++) if (data[i - 1] > data[i]) return 3;
    s = 0;
    for (i = 0; i < 400; i++) s += data[i];
    if (ackermann_like(2, 3) != 9 || ackermann_like(3, 3) != 61) return 4;
    moves = 0;
    if (hanoi(10, 'a', 'c', 'b', &moves) != 1023) return 5;
    return 0;
}
