/* a small sudoku solver: a 4 by 4 puzzle's rows lie in a bank and are reached through a table of
   banked row pointers; the solver fills empty cells by backtracking, trying digits in order, and
   counts the solutions of puzzles with one, several and no answers. */
#define N 4

typedef banked unsigned char *row;

banked unsigned char cells[N][N];
row rows[N];
long tries;

int allowed(banked row *g, int r, int c, unsigned char d)
{
    int i, br = r & ~1, bc = c & ~1;
    for (i = 0; i < N; i++)
        if (g[r][i] == d || g[i][c] == d) return 0;
    for (i = 0; i < 4; i++)
        if (g[br + i / 2][bc + i % 2] == d) return 0;
    return 1;
}

/* the number of solutions from cell k on, up to limit; the first one is left in the grid */
int solve(banked row *g, int k, int limit)
{
    int r, c, found = 0;
    unsigned char d;
    if (k == N * N) return 1;
    r = k / N;
    c = k % N;
    if (g[r][c]) return solve(g, k + 1, limit);
    for (d = 1; d <= N && found < limit; d++) {
        tries++;
        if (!allowed(g, r, c, d)) continue;
        g[r][c] = d;
        found += solve(g, k + 1, limit - found);
        if (found && limit == 1) return found;
        g[r][c] = 0;
    }
    return found;
}

void load(banked row *g, char *text)
{
    int r, c;
    for (r = 0; r < N; r++)
        for (c = 0; c < N; c++, text++)
            g[r][c] = *text == '.' ? 0 : *text - '0';
}

int rowsum(row r) { return r[0] + r[1] + r[2] + r[3]; }

int main(void)
{
    int i, s;
    for (i = 0; i < N; i++) rows[i] = cells[N - 1 - i];    /* rows kept bottom up */
    load(rows, "1...""..3."".4..""...2");
    if (solve(rows, 0, 1) != 1) return 1;
    for (i = 0, s = 0; i < N; i++) s += rowsum(rows[i]);
    if (s != 40 || rows[0][0] != 1 || rows[3][3] != 2) return 2;
    if (cells[3][0] != 1 || cells[0][3] != 2) return 3;
    load(rows, "1...""..3."".4..""...2");
    if (solve(rows, 0, 10) != 1) return 4;
    load(rows, "12..""34..""21..""....");
    if (solve(rows, 0, 100) != 4) return 5;
    load(rows, "12..""34..""21..""...3");
    if (solve(rows, 0, 10) != 0) return 6;
    if (tries != 286) return 7;
    return 0;
}
