/* Tables of banked handlers at file level lie in a bank: a banked void pointer holds one, and
   cast back to a banked pointer over the handlers, by a type name ("(banked handler *)") or
   written out with a word behind each star ("(int (* banked * banked)(int))"), it reaches
   them; such a pointer has its size in a constant expression too. */
typedef banked int (*handler)(int);

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }

handler keys[2];
banked int (*moves[2])(int);

char sizes[sizeof(banked handler *) + sizeof(int (* banked * banked)(int))];

int call_second(banked void *table, int v) { return ((banked handler *)table)[1](v); }

int main(void)
{
  banked void *bvp;
  banked handler *bhp;
  int (* banked * banked wp)(int);

  keys[0] = inc;
  keys[1] = dbl;
  moves[0] = dbl;
  moves[1] = inc;
  bvp = keys;
  bhp = (banked handler *)bvp;
  if (bhp[1](3) != 6) return 1;
  if (((banked handler *)bvp)[0](3) != 4) return 2;
  if ((*(banked handler *)bvp)(5) != 6) return 3;
  bvp = moves;
  wp = (int (* banked * banked)(int))bvp;
  if (wp[0](3) != 6) return 4;
  if (((int (* banked * banked)(int))bvp)[1](3) != 4) return 5;
  if (call_second(keys, 7) != 14) return 6;
  if (call_second(moves, 7) != 8) return 7;
  if (sizeof sizes != 2 * sizeof wp) return 8;
  if (sizeof(int (* banked * banked)(int)) != sizeof wp) return 9;
  if (sizeof wp != sizeof bvp) return 10;
  return 0;
}
