/* A function's address as the value of a void pointer, at file level and as a static local,
   written with a cast and without one, and called back through a cast to its type. */
typedef int (*any_fn)(void);

int get(void) { return 7; }
int other(void) { return 9; }

void *vp = (void *)get;
void *vq = other;

int main(void)
{
  static void *sv = (void *)other;
  if (((any_fn)vp)() != 7) return 1;
  if (((any_fn)vq)() != 9) return 2;
  if (((any_fn)sv)() != 9) return 3;
  if (vp == vq) return 4;
  return 0;
}
