/* parser options: -md */
/* Under the large data model a structure pointer parameter, and a pointer to rows of
   structures, declared in a prototype before the function is defined takes the three-byte
   address its definition reads: the caller passes the bank byte too. */
struct cell { char c; int v; };
struct cell one[3];
struct cell board[2][3];

int get(struct cell *c);
int total(struct cell (*r)[3], int n);

int main()
{
  one[1].v = 5;
  board[0][1].v = 5;
  board[1][2].v = 7;
  if (get(&one[1]) != 5) return 1;
  if (get(one + 1) != 5) return 2;
  if (total(board, 2) != 12) return 3;
  if (total(&board[1], 1) != 7) return 4;
  return 0;
}

int get(struct cell *c) { return c->v; }

int total(struct cell (*r)[3], int n)
{
  int i, j, s;
  s = 0;
  for (i = 0; i < n; i++, r++)
    for (j = 0; j < 3; j++) s += (*r)[j].v;
  return s;
}
