/* a theatre's seat map: a banked 2-D table of seats, one row of chars per row of the hall.
   A table of banked row pointers orders the rows for the box office (fullest last), and a
   pointer to those row pointers walks it; runs of free seats are booked and cancelled
   through row pointers, and whole rows are copied through pointers to rows. */
#define ROWS 7
#define SEATS 10

banked char hall[ROWS][SEATS];
banked char saved[2][SEATS];
banked char *order[ROWS];

typedef banked char (*row_ptr)[SEATS];

int free_in(banked char *row)
{
    int i, n = 0;
    for (i = 0; i < SEATS; i++)
        if (row[i] == '.') n++;
    return n;
}

/* the first seat of a run of n free seats in the row, or -1 */
int find_run(banked char *row, int n)
{
    int i, run = 0;
    for (i = 0; i < SEATS; i++) {
        run = row[i] == '.' ? run + 1 : 0;
        if (run == n) return i - n + 1;
    }
    return -1;
}

int book(banked char *row, int n, char who)
{
    int at = find_run(row, n), i;
    if (at < 0) return -1;
    for (i = 0; i < n; i++) row[at + i] = who;
    return at;
}

int cancel(banked char *row, char who)
{
    int n = 0;
    banked char *p;
    for (p = row; p < row + SEATS; p++)
        if (*p == who) { *p = '.'; n++; }
    return n;
}

void sort_rows(void)
{
    banked char * banked *p, * banked *q;
    banked char *t;
    for (p = order + 1; p < order + ROWS; p++)
        for (q = p; q > order && free_in(q[-1]) < free_in(*q); q--) {
            t = *q;
            *q = q[-1];
            q[-1] = t;
        }
}

/* books n seats together in the emptiest row that has a run of them; that row's number */
int book_anywhere(int n, char who)
{
    banked char * banked *p;
    sort_rows();
    for (p = order; p < order + ROWS; p++)
        if (book(*p, n, who) >= 0) return (*p - hall[0]) / SEATS;
    return -1;
}

void copy_row(row_ptr to, row_ptr from)
{
    int i;
    for (i = 0; i < SEATS; i++) (*to)[i] = (*from)[i];
}

int main()
{
    row_ptr r;
    int i, total;

    for (r = hall; r < hall + ROWS; r++)
        for (i = 0; i < SEATS; i++) (*r)[i] = '.';
    for (i = 0; i < ROWS; i++) order[i] = hall[i];
    hall[0][4] = hall[0][5] = 'X';
    if (book(hall[1], 10, 'a') != 0 || book(hall[1], 1, 'b') != -1) return 1;
    if (book(hall[2], 4, 'c') != 0 || book(hall[2], 4, 'd') != 4 || book(hall[2], 3, 'e') != -1)
        return 2;
    if (book_anywhere(6, 'f') != 3 || hall[3][5] != 'f' || hall[3][6] != '.') return 3;
    if (book_anywhere(5, 'g') != 4 || free_in(order[ROWS - 1]) != 0) return 4;
    if (order[ROWS - 1] != hall[1] || order[ROWS - 2] != &hall[2][0]) return 5;
    if (book_anywhere(4, 'h') != 5 || order[0] != hall[5] || order[1] != hall[6]) return 6;
    copy_row(&saved[0], hall + 2);
    copy_row(saved + 1, &hall[0]);
    if (cancel(hall[2], 'c') != 4 || cancel(hall[2], 'c') != 0 || free_in(hall[2]) != 6) return 7;
    if (saved[0][0] != 'c' || saved[0][8] != '.' || saved[1][4] != 'X') return 8;
    copy_row(hall + 2, saved);
    if (free_in(hall[2]) != 2 || hall[2][7] != 'd') return 9;
    for (i = 0, total = 0; i < ROWS; i++) total += free_in(order[i]);
    if (total != ROWS * SEATS - 2 - 10 - 8 - 6 - 5 - 4) return 10;
    return 0;
}
