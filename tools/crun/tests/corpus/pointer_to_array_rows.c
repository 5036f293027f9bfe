/* A pointer to arrays ("char (*p)[4]") holds the address of a row: assigned an array of
   arrays, stepped by whole rows (++, --, +=, + n), indexed twice, dereferenced to a row, compared
   and subtracted in rows, of chars, ints and rows of rows; "&m[1]" is a row for it. (sizeof(p) is
   a data pointer's size: 2 bytes, or 3 where data pointers are banked.) */
char m[3][4];
int g[4][3];
int cube[2][3][4];
char (*gp)[4] = m;
int (*gq)[3];

int sum_row(int (*r)[3]) { return (*r)[0] + (*r)[1] + (*r)[2]; }

int main()
{
  char (*p)[4];
  int (*q)[3];
  int (*c)[3][4];
  char *s;
  int i, j, k;
  p = m;
  p++;
  (*p)[1] = 'x';
  if (m[1][1] != 'x') return 1;
  p[1][2] = 'y';
  if (m[2][2] != 'y') return 2;
  if (sizeof(*p) != 4 || sizeof(p) != sizeof(char *) || (sizeof(p) != 2 && sizeof(p) != 3)) return 3;
  if (p - m != 1) return 4;
  p = m + 2;
  **p = 'z';
  if (m[2][0] != 'z') return 5;
  --p;
  if (p != m + 1) return 6;
  p += 1;
  if (p != &m[2] || p < m || p >= m + 3) return 7;
  s = *(p - 1);
  s[3] = 'w';
  if (m[1][3] != 'w') return 8;
  k = 0;
  for (i = 0; i < 4; i++)
    for (j = 0; j < 3; j++) g[i][j] = k++;
  q = g;
  if (sum_row(q) != 3 || sum_row(q + 2) != 21 || sum_row(&g[1]) != 12) return 9;
  for (q = g, k = 0; q < g + 4; q++) k += (*q)[2];
  if (k != 2 + 5 + 8 + 11) return 10;
  q = g;
  i = (*q++)[1];
  if (i != 1 || q != g + 1) return 11;
  gq = g + 1;
  if ((*gq)[0] != 3 || gq[1][1] != 7 || *(*(gq + 2) + 2) != 11) return 12;
  if (gp != m) return 13;
  gp++;
  if ((*gp)[1] != 'x') return 14;
  c = cube;
  c[1][2][3] = 77;
  if (cube[1][2][3] != 77) return 15;
  c++;
  if ((*c)[2][3] != 77 || sizeof(*c) != 24) return 16;
  p = &m[1];
  if (p[0][1] != 'x') return 17;
  s = (char *)p;
  if (s != &m[1][0] || (unsigned)p != (unsigned)&m[1][0]) return 18;
  s = k != 0 ? *p : m[0];
  if (s != m[1]) return 19;
  return 0;
}
