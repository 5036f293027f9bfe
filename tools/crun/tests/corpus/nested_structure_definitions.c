/* Structures defined inside another's member list, tagged or not, used by name afterwards,
   and the register-pair union (a structure inside a union). */
struct outer {
  int kind;
  struct {
    int a;
    int b;
  } in;
  struct point {
    char x, y;
  } at[2];
  long tail;
};

union reg16 {
  struct {
    unsigned char lo, hi;
  } b;
  unsigned short w;
};

struct list {
  struct node {
    int value;
    struct node *next;
  } first, *last;
  int count;
};

struct tree {
  int key;
  struct {
    struct tree *left, *right;
  } kids;
  long weight;
};

struct tree nodes[3];

int main(void) {
  struct outer o;
  struct point q;
  union reg16 r;
  struct list l;
  struct node n2;
  o.kind = 1;
  o.in.a = 300;
  o.in.b = -2;
  o.at[1].x = 5;
  o.at[1].y = 6;
  o.tail = 100000L;
  if (sizeof(struct outer) != 2 + 4 + 4 + 4) return 1;
  if (o.kind != 1 || o.in.a != 300 || o.in.b != -2) return 2;
  if (o.at[1].x + o.at[1].y != 11 || o.tail != 100000L) return 3;
  q.x = 1;
  q.y = 2;
  if (q.x + q.y + o.at[1].y != 9) return 4;
  r.w = 0x1234;
  if (r.b.lo != 0x34 || r.b.hi != 0x12) return 5;
  r.b.hi = 0x56;
  if (r.w != 0x5634) return 6;
  if (sizeof(union reg16) != 2) return 7;
  n2.value = 9;
  n2.next = 0;
  l.first.value = 4;
  l.first.next = &n2;
  l.last = &n2;
  l.count = 2;
  if (l.first.next->value + l.last->value + l.count != 20) return 8;
  if (sizeof(struct list) != sizeof l.first + sizeof l.last + sizeof l.count) return 9;
  /* A pointer to the enclosing structure, declared inside the inner one, steps by the whole
     enclosing structure. */
  nodes[0].kids.right = nodes[0].kids.left = &nodes[0];
  nodes[0].kids.right++;
  nodes[0].kids.right->weight = 70000L;
  if (nodes[1].weight != 70000L || nodes[0].kids.right - nodes[0].kids.left != 1) return 10;
  if ((char *)(nodes[0].kids.left + 2) - (char *)nodes != 2 * sizeof(struct tree)) return 11;
  return 0;
}
