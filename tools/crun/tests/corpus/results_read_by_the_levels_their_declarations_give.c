/* A function's result has the pointer levels its declaration gives: a plain pointer to banked
   pointers ("bstr *f()") reads the three-byte pointers it points to whole, a banked pointer to
   banked pointers reads three-byte ones through its bank, and "char **", a structure pointer and
   a typedef of a banked pointer are read as declared, by "*f()", "f()[i]", "f()->m" and the
   value stored. */
typedef banked char *bstr;
typedef banked struct entry *eref;
typedef banked eref *elink;
struct entry { int v; eref next; };
struct node { int v; struct node *next; };

banked struct entry e1, e2;
banked eref chain[2];
banked char t0[4], t1[4];
banked char table[8];
bstr *current;
char *cells[2];
char c0[4], c1[4];
struct node n1, n2;

bstr *slots(void) { return current; }
elink first(void) { return chain; }
bstr whole(void) { return table; }
char **all(void) { return cells; }
struct node *head(void) { return &n1; }

int main() {
  bstr b;
  bstr local[2];
  eref r;
  current = local;
  local[0] = t0;
  local[1] = t1;
  t1[2] = 7;
  b = *(slots() + 1);
  if (b[2] != 7) return 1;
  if (slots()[1][2] != 7) return 2;
  if (sizeof(*slots()) != sizeof(bstr)) return 3;
  e1.v = 3;
  e2.v = 5;
  e1.next = &e2;
  chain[0] = &e1;
  chain[1] = &e2;
  r = *first();
  if (r->v != 3) return 4;
  if (first()[1]->v != 5) return 5;
  if ((*first())->next->v != 5) return 6;
  if (sizeof(*first()) != sizeof(eref)) return 7;
  table[3] = 9;
  if (whole()[3] != 9) return 8;
  b = whole() + 3;
  if (*b != 9) return 9;
  cells[0] = c0;
  cells[1] = c1;
  c1[2] = 5;
  if (all()[1][2] != 5) return 10;
  if (*all() != c0) return 11;
  n1.v = 4;
  n1.next = &n2;
  n2.v = 6;
  if (head()->next->v != 6) return 12;
  return 0;
}
