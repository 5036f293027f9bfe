/* A generic sort over "void *" with a compare function, used for ints and structures: the
   element pointers and the compare arguments convert to and from "void *" without a cast. */
struct rec { int key; char name; };
int nums[6];
struct rec recs[4];

void swap_bytes(void *a, void *b, int size)
{
  char *p = a;
  char *q = b;
  char t;
  while (size-- > 0) { t = *p; *p++ = *q; *q++ = t; }
}

void sort(void *base, int n, int size, int (*cmp)(void *, void *))
{
  char *b = base;
  int i, j;
  for (i = 0; i < n - 1; i++)
    for (j = i + 1; j < n; j++)
      if (cmp(b + i * size, b + j * size) > 0) swap_bytes(b + i * size, b + j * size, size);
}

int cmp_int(void *a, void *b)
{
  int *x = a;
  int *y = b;
  return *x < *y ? -1 : *x > *y;
}

int cmp_rec(void *a, void *b)
{
  struct rec *x = a;
  struct rec *y = b;
  return x->key - y->key;
}

int main()
{
  int i;
  nums[0] = 5; nums[1] = -3; nums[2] = 9; nums[3] = 0; nums[4] = 2; nums[5] = -7;
  sort(nums, 6, sizeof(int), cmp_int);
  for (i = 1; i < 6; i++) if (nums[i - 1] > nums[i]) return 1;
  recs[0].key = 30; recs[0].name = 'c';
  recs[1].key = 10; recs[1].name = 'a';
  recs[2].key = 40; recs[2].name = 'd';
  recs[3].key = 20; recs[3].name = 'b';
  sort(recs, 4, sizeof(struct rec), cmp_rec);
  for (i = 0; i < 4; i++) if (recs[i].name != 'a' + i) return 2;
  return 0;
}
