/* Dispatch tables two levels deep whose functions return structure pointers: a table of
   pointers to rows of function pointers, a pointer to such pointers, a local table, a
   parameter, a type name and a member, each reaching a structure through the call. */
struct item { int v; char tag; };
struct item things[4];

struct item *nth(int k) { return &things[k]; }
struct item *last(int k) { return &things[3 - k]; }

struct item *(*row[2])(int);
struct item *(**tab[2])(int);
struct item *(***deep)(int);
typedef struct item *(**itemrow)(int);
typedef struct item *(***itemdeep)(int);
struct holder { char c; struct item *(**t[2])(int); struct item *(***d)(int); };
struct holder h;

int pick(struct item *(***r)(int), int i, int k);
int pick_tag(struct item *(***)(int), int, int);

int pick(struct item *(***r)(int), int i, int k) { return (*r)[i](k)->v; }
int pick_tag(struct item *(***r)(int), int i, int k) { return r[0][i](k)->tag; }
int walk(struct item *(**t[])(int), int k) { return t[1][0](k)->v; }

int main()
{
  struct item *(**ltab[2])(int);
  struct item *(***r)(int);
  itemrow ir;
  itemdeep id;
  int k;
  for (k = 0; k < 4; ++k) {
    things[k].v = 10 + k;
    things[k].tag = 20 + k;
  }
  row[0] = nth;
  row[1] = last;
  tab[0] = row;
  tab[1] = row + 1;
  ltab[0] = row + 1;
  ltab[1] = row;
  if (tab[0][1](0)->v != 13) return 1;
  if (tab[1][0](1)->v != 12) return 2;
  if ((*tab[0][0])(2)->tag != 22) return 3;
  if (ltab[0][0](2)->tag != 21) return 4;
  deep = tab;
  if ((*deep)[0](2)->v != 12) return 5;
  if (deep[1][0](3)->v != 10) return 6;
  r = &tab[1];
  if ((**r)(0)->v != 13) return 7;
  r = ltab;
  if (pick(r, 0, 1) != 12) return 8;
  if (pick_tag(tab, 1, 1) != 22) return 9;
  if (walk(ltab, 2) != 12) return 10;
  ir = tab[0];
  id = tab;
  if (ir[0](1)->v != 11) return 11;
  if (id[1][0](1)->v != 12) return 12;
  h.t[0] = h.t[1] = row;
  h.d = h.t;
  if (h.t[1][1](2)->v != 11) return 13;
  if ((*h.d)[1](3)->tag != 20) return 14;
  if (sizeof(tab) != 2 * sizeof(tab[0])) return 15;
  if (sizeof(ltab) != 2 * sizeof(ir)) return 16;
  if (sizeof(*deep) != sizeof(tab[0])) return 17;
  return 0;
}
