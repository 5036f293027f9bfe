/* A keypad keeps its handlers in a table member of one structure and a spare table beside it:
   the handler slot in use is chosen between the two tables, compared with the slots of the
   structure's table and called through. */
typedef int (*handler)(int);

struct keypad { int keys; handler on[3]; };

int twice(int k) { return 2 * k; }
int plus_one(int k) { return k + 1; }
int negate(int k) { return -k; }

struct keypad pad;
handler spare[3];

int main(void)
{
  handler *slot;
  handler *mine = &pad.on[2];
  int i, pick = 1, found = -1;

  pad.on[0] = twice;
  pad.on[1] = plus_one;
  pad.on[2] = negate;
  spare[0] = negate;

  slot = pick ? pad.on + 2 : spare;
  if (slot != mine) return 1;
  if ((*slot)(4) != -4) return 2;
  slot = pick ? &pad.on[1] : spare;
  if ((*slot)(4) != 5) return 3;
  for (i = 0; i < 3; i++) {
    if (&pad.on[i] == slot) found = i;
  }
  if (found != 1) return 4;
  if (pad.on + 2 != mine) return 5;
  slot = pick ? spare : pad.on;
  if (slot == pad.on) return 6;
  if ((*slot)(7) != -7) return 7;
  return 0;
}
