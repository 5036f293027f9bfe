/* Callbacks kept as void pointers in a table of events and cast back to their type to be
   called. */
typedef int (*handler)(int);

int twice(int v) { return v * 2; }
int negate(int v) { return -v; }
int plus_ten(int v) { return v + 10; }

struct event {
  char code;
  void *action;
};

struct event events[3];

int fire(char code, int arg)
{
  int i;
  for (i = 0; i < 3; i++) {
    if (events[i].code == code) return ((handler)events[i].action)(arg);
  }
  return -1;
}

int main(void)
{
  void *kept;
  handler h;
  events[0].code = 'd'; events[0].action = (void *)twice;
  events[1].code = 'n'; events[1].action = (void *)negate;
  events[2].code = 't'; events[2].action = (void *)plus_ten;
  if (fire('d', 21) != 42) return 1;
  if (fire('n', 5) != -5) return 2;
  if (fire('t', 1) != 11) return 3;
  if (fire('x', 1) != -1) return 4;
  kept = (void *)negate;
  h = (handler)kept;
  if (h(-9) != 9) return 5;
  if (events[0].action == events[1].action) return 6;
  return 0;
}
