/* A 306-byte structure copied three times: named, local, through pointers and as array
   elements; each copy gets every byte, and the bytes around the target stay as they were. */
struct page {
  int number;
  char text[302];
  int check;
};

struct page pages[3];
struct page spare;
char after[2];

static void fill(struct page *p, int seed) {
  int i;
  p->number = seed;
  for (i = 0; i < 302; ++i) p->text[i] = (char)(seed + i);
  p->check = seed * 3;
}

static int same(struct page *a, struct page *b) {
  int i;
  if (a->number != b->number || a->check != b->check) return 0;
  for (i = 0; i < 302; ++i) {
    if (a->text[i] != b->text[i]) return 0;
  }
  return 1;
}

/* One copy in a function of its own: the next function's address bounds its code (the
   dialect lays functions out in the order they are written). */
static void copy_once(void) { spare = pages[2]; }
static void after_copy_once(void) {}

int main(void) {
  struct page local;
  struct page *p = &pages[1];
  int i = 2;
  after[0] = 11;
  after[1] = 22;
  fill(&pages[0], 5);
  fill(&pages[2], 9);
  spare = pages[0];
  if (!same(&spare, &pages[0])) return 1;
  if (after[0] != 11 || after[1] != 22) return 2;
  local = pages[i];
  if (!same(&local, &pages[2]) || local.text[301] != (char)(9 + 301)) return 3;
  *p = local;
  if (!same(p, &pages[2]) || pages[1].number != 9) return 4;
  if (sizeof(struct page) != 306) return 5;
  copy_once();
  if (!same(&spare, &pages[2])) return 6;
  if ((unsigned)after_copy_once - (unsigned)copy_once > 80) return 7;
  return 0;
}
