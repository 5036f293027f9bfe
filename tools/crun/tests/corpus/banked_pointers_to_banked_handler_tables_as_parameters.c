/* Banked pointers over banked handlers as parameters, written out with a word behind each star
   ("int (* banked * banked t)(int)") or through the type name ("banked handler *t"), declared by
   a prototype, named or not, before the calls and defined after them: they take the tables of
   handlers that lie in a bank and a table on the stack alike. */
typedef banked int (*handler)(int);

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }

banked int (*moves[2])(int);
handler keys[2];

int first(int (* banked * banked)(int));
int pick(int (* banked * banked t)(int), int i);
int last(banked handler *);
int both(banked handler *t, int (* banked * banked u)(int));

int main(void)
{
  handler local[2];

  moves[0] = inc;
  moves[1] = dbl;
  keys[0] = dbl;
  keys[1] = inc;
  local[0] = inc;
  local[1] = inc;
  if (first(moves) != 9) return 1;
  if (first(keys) != 16) return 2;
  if (pick(moves, 1) != 14) return 3;
  if (pick(keys, 1) != 8) return 4;
  if (last(moves) != 12) return 5;
  if (last(keys) != 7) return 6;
  if (both(moves, keys) != 8) return 7;
  if (first(local) != 9) return 8;
  if (pick(local, 1) != 8) return 9;
  return 0;
}

int first(int (* banked * banked t)(int)) { return t[0](8); }

int pick(int (* banked * banked t)(int), int i) { return t[i](7); }

int last(banked handler *t) { return t[1](6); }

int both(banked handler *t, int (* banked * banked u)(int)) { return t[0](1) + u[0](3); }
