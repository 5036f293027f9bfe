/* Pointers to arrays as parameters (prototype and old style, and the "r[][4]" form they equal),
   as initialized locals and as structure members: each steps by a row and is indexed twice. */
char m[3][4];
struct grid { int n; char (*rows)[4]; };
struct grid gr;

int at(char (*r)[4], int n);
int count_q(char r[][4], int n)
{
  int i, k;
  k = 0;
  for (i = 0; i < n; i++, r++)
    if ((*r)[0] == 'q') k++;
  return k;
}
int old_style(r, n) char (*r)[4]; int n; { r += n; return (*r)[0]; }

int main()
{
  char (*p)[4] = m + 1;
  struct grid *gp;
  m[0][0] = 'q';
  m[2][0] = 'q';
  m[1][1] = 5;
  if (count_q(m, 3) != 2) return 1;
  if (at(m, 1) != 5) return 2;
  if (old_style(m, 2) != 'q') return 3;
  if ((*p)[1] != 5) return 4;
  gp = &gr;
  gp->rows = m;
  gp->rows[2][1] = 'a';
  if (m[2][1] != 'a') return 5;
  p = gp->rows++;
  if (p != m || gr.rows != m + 1) return 6;
  p = ++gr.rows;
  if (p != m + 2 || (*p)[1] != 'a') return 7;
  gr.rows--;
  if (gr.rows[1][1] != 'a' || sizeof(*gr.rows) != 4) return 8;
  return 0;
}

int at(char (*r)[4], int n) { return r[n][1]; }
