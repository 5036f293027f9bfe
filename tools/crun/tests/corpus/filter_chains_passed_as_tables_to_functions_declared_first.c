/* A chain of sample filters kept in a table of function pointers, handed to routines that are
   declared before main and defined after it, the table parameter written as an array in some
   declarations and as a pointer in others. */

int run_chain(int (*stage[])(int), int count, int sample);
int count_changes(int (*stage[4])(int), int count, int sample);
int first_stage(int (**stage)(int), int sample);

static int clamp(int v) { return v > 100 ? 100 : v < -100 ? -100 : v; }
static int halve(int v) { return v / 2; }
static int offset(int v) { return v + 7; }
static int invert(int v) { return -v; }

int (*chain[4])(int) = { offset, clamp, halve, invert };

int main(void)
{
  int (*local[3])(int);
  local[0] = invert;
  local[1] = offset;
  local[2] = halve;
  if (run_chain(chain, 4, 250) != -50)
    return 1;
  if (run_chain(chain, 2, -300) != -100)
    return 2;
  if (run_chain(local, 3, 9) != -1)
    return 3;
  if (count_changes(chain, 4, 0) != 3)
    return 4;
  if (first_stage(local, 12) != -12)
    return 5;
  if (first_stage(chain + 2, 31) != 15)
    return 6;
  return 0;
}

int run_chain(int (**stage)(int), int count, int sample)
{
  int i;
  for (i = 0; i < count; i++)
    sample = stage[i](sample);
  return sample;
}

int count_changes(int (*stage[])(int), int count, int sample)
{
  int i, changes = 0, next;
  for (i = 0; i < count; i++) {
    next = (*stage[i])(sample);
    if (next != sample)
      changes++;
    sample = next;
  }
  return changes;
}

int first_stage(int (*stage[])(int), int sample)
{
  return stage[0](sample);
}
