/* parser options: -i */
/* Rows of an internal two-dimensional array. */
int m[3][4];

int main() {
  int i;
  int j;
  i = 1;
  j = 2;
  m[i][j] = 12;
  if (m[1][2] != 12) return 1;
  m[2][3] = 5;
  if (m[i + 1][j + 1] != 5) return 2;
  if (&m[1][0] != m[1]) return 3;
  return 0;
}
