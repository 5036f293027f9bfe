/* A pointer to arrays of structures ("struct cell (*row)[3]"): file-level with an initializer,
   local, initialized local, parameter in a prototype and a definition, and structure member;
   each steps by a row of three structures and reaches members through two indexes. (A
   structure is packed here: sizeof(*row) is 9.) */
struct cell { char c; int v; };
struct cell board[2][3];
struct cell (*grow)[3] = board;
struct holder { int k; struct cell (*r)[3]; };
struct holder h;

int total(struct cell (*r)[3], int n);

int main()
{
  struct cell (*row)[3];
  struct cell (*lrow)[3] = board + 1;
  int i, j;
  for (i = 0; i < 2; i++)
    for (j = 0; j < 3; j++) board[i][j].v = i * 10 + j;
  row = board;
  row[1][2].v = 99;
  if (board[1][2].v != 99) return 1;
  row++;
  if ((*row)[2].v != 99) return 2;
  if (row != board + 1 || row != lrow || row - board != 1) return 3;
  if (sizeof(*row) != 9) return 4;
  (*row)[0].c = 'k';
  if (board[1][0].c != 'k') return 5;
  if (total(board, 2) != 0 + 1 + 2 + 10 + 11 + 99) return 6;
  grow++;
  if (grow[0][1].v != 11 || (*lrow)[1].v != 11) return 7;
  h.r = board;
  h.r++;
  if ((*h.r)[2].v != 99 || h.r[0][1].v != 11) return 8;
  row = &board[0];
  if ((*row)[1].v != 1 || total(&board[1], 1) != 10 + 11 + 99) return 9;
  return 0;
}

int total(struct cell (*r)[3], int n)
{
  int i, j, s;
  s = 0;
  for (i = 0; i < n; i++, r++)
    for (j = 0; j < 3; j++) s += (*r)[j].v;
  return s;
}
