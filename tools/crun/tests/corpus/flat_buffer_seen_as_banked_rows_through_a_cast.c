/* A flat buffer seen as rows through a cast of a plain pointer's value to a banked pointer to arrays, "(banked char (*)[4])cp": read, written and stepped row by row. */
char buf[12];
char *cp;

int row_sum(banked char (*r)[4], int k)
{
  return r[k][0] + r[k][1] + r[k][2] + r[k][3];
}

int main()
{
  banked char (*rows)[4];
  int i;

  for (i = 0; i < 12; i++)
    buf[i] = i;
  cp = buf + 4;
  rows = (banked char (*)[4])cp;
  if (rows[0][1] != 5 || rows[1][3] != 11) return 1;
  rows[1][0] = 42;
  if (buf[8] != 42) return 2;
  rows = (banked char (*)[4])buf + 1;
  if ((*rows)[0] != 4) return 3;
  if (row_sum((banked char (*)[4])cp, 0) != 4 + 5 + 6 + 7) return 4;
  return 0;
}
