/* A program as a user writes it: byte routines over "void *" (set, copy, compare, find) and a
   game of life on a wrapped 8 x 8 grid whose rows are walked by pointers to rows. A blinker
   turns and turns back; a glider moves one cell down and right in four generations. */
#define N 8

char grid[N][N];
char next[N][N];
char saved[N][N];

void *mem_set(void *d, int v, int n)
{
  char *p = d;
  while (n-- > 0) *p++ = v;
  return d;
}

void *mem_copy(void *d, void *s, int n)
{
  char *to = d;
  char *from = s;
  while (n-- > 0) *to++ = *from++;
  return d;
}

int mem_compare(void *a, void *b, int n)
{
  unsigned char *x = a;
  unsigned char *y = b;
  for (; n > 0; n--, x++, y++)
    if (*x != *y) return *x < *y ? -1 : 1;
  return 0;
}

void *mem_find(void *s, int c, int n)
{
  char *p = s;
  for (; n > 0; n--, p++)
    if (*p == c) return p;
  return 0;
}

int neighbours(char (*r)[N], int col)
{
  char (*up)[N];
  char (*down)[N];
  int left, right, n;
  up = r == grid ? grid + (N - 1) : r - 1;
  down = r == grid + (N - 1) ? grid : r + 1;
  left = (col + N - 1) % N;
  right = (col + 1) % N;
  n = (*up)[left] + (*up)[col] + (*up)[right];
  n += (*r)[left] + (*r)[right];
  n += (*down)[left] + (*down)[col] + (*down)[right];
  return n;
}

void generation(void)
{
  char (*r)[N];
  char (*out)[N];
  int col, n;
  out = next;
  for (r = grid; r < grid + N; r++, out++) {
    for (col = 0; col < N; col++) {
      n = neighbours(r, col);
      (*out)[col] = n == 3 || (n == 2 && (*r)[col]);
    }
  }
  mem_copy(grid, next, sizeof(grid));
}

int live(void)
{
  char (*r)[N];
  int col, n;
  n = 0;
  for (r = grid; r < grid + N; r++)
    for (col = 0; col < N; col++) n += (*r)[col];
  return n;
}

int main()
{
  int i;
  char *hit;
  mem_set(grid, 0, sizeof(grid));
  if (live() != 0) return 1;

  /* blinker */
  grid[3][2] = grid[3][3] = grid[3][4] = 1;
  mem_copy(saved, grid, sizeof(grid));
  generation();
  if (live() != 3 || !grid[2][3] || !grid[4][3] || grid[3][2]) return 2;
  if (mem_compare(saved, grid, sizeof(grid)) == 0) return 3;
  generation();
  if (mem_compare(saved, grid, sizeof(grid)) != 0) return 4;

  /* glider */
  mem_set(grid, 0, sizeof(grid));
  grid[0][1] = 1;
  grid[1][2] = 1;
  grid[2][0] = grid[2][1] = grid[2][2] = 1;
  for (i = 0; i < 4; i++) generation();
  if (live() != 5) return 5;
  if (!grid[1][2] || !grid[2][3] || !grid[3][1] || !grid[3][2] || !grid[3][3]) return 6;

  hit = mem_find(grid, 1, sizeof(grid));
  if (hit != &grid[1][2]) return 7;
  if (mem_find(grid[0], 1, N) != 0) return 8;
  if (mem_compare(grid[3], grid[3], N) != 0 || mem_compare(grid[0], grid[3], N) != -1) return 9;
  return 0;
}
