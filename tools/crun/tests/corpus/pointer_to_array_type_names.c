/* The type name of a pointer to arrays, "char (*)[4]", in casts and in sizeof, in statements and
   in file-level initializers: a flat buffer seen as rows, as screen memory is. (sizeof of a
   pointer is that of any data pointer: 2 by default, 3 where data is banked.) */
char buf[12];
char *cp;
int ibuf[6];
struct cell { char c; int v; };
struct cell cells[6];
char (*gp)[4] = (char (*)[4])buf;
char (*none)[4] = (char (*)[4])0;
int n = sizeof(char (*)[4]);

int main()
{
  char (*p)[4];
  int (*q)[3];
  struct cell (*r)[3];
  p = (char (*)[4])buf;
  p[1][2] = 'a';
  if (buf[6] != 'a') return 1;
  cp = buf + 4;
  p = (char (*)[4])cp;
  if ((*p)[2] != 'a') return 2;
  if (sizeof(char (*)[4]) != sizeof(char *) || n != sizeof(char *)) return 3;
  q = (int (*)[3])ibuf;
  q[1][1] = 9;
  if (ibuf[4] != 9) return 4;
  p = (char (*)[ 4 ]) 0;
  if (p || none) return 5;
  r = (struct cell (*)[3])cells;
  r[1][1].v = 5;
  if (cells[4].v != 5) return 6;
  if (sizeof(struct cell (*)[3]) != sizeof(char *)) return 7;
  p = (char (*)[4])(buf + 4);
  if (p != (char (*)[4])cp) return 8;
  gp[2][3] = 'z';
  if (buf[11] != 'z') return 9;
  return 0;
}
