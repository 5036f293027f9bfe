/* A state machine whose states return the next state as a generic pointer to function, which
   the loop casts back to a state before calling it; a table of readers cast the same way, the
   type written out and through a typedef, and the size of such pointers. */
typedef void (*any_fn)(void);
typedef any_fn (*state_fn)(int);
typedef int (*binop)(int, int);
typedef binop (*getter)(char);

long trail;

any_fn st_odd(int n);
any_fn st_stop(int n) { trail = trail * 10 + 9; return n == 0 ? (any_fn)0 : (any_fn)st_stop; }
any_fn st_even(int n) {
  trail = trail * 10 + 2;
  return n < 0 ? (any_fn)st_stop : n & 1 ? (any_fn)st_odd : (any_fn)st_even;
}
any_fn st_odd(int n) {
  trail = trail * 10 + 1;
  return n < 0 ? (any_fn)st_stop : n & 1 ? (any_fn)st_odd : (any_fn)st_even;
}

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
binop get(char c) { return c == '+' ? add : c == '-' ? sub : 0; }
binop get_sub(char c) { return c == '-' ? sub : 0; }

any_fn readers[2];
char room[sizeof(getter) + sizeof(int (*(*)(char))(int, int))];

int run(any_fn start, const int *input) {
  any_fn cur = start;
  int i = 0;
  trail = 0;
  while (cur != 0) {
    cur = ((state_fn)cur)(input[i]);
    i++;
  }
  return i;
}

int main() {
  static const int input[] = { 2, 3, 5, 6, -1, 0 };
  int r;
  int i;
  any_fn any;
  getter g;
  readers[0] = (any_fn)get;
  readers[1] = (any_fn)get_sub;
  if (run((any_fn)st_even, input) != 6 || trail != 221129L) return 1;
  if (run((any_fn)st_odd, input + 3) != 3 || trail != 129) return 2;
  r = ((getter)readers[0])('+')(2, 3);
  if (r != 5) return 3;
  r = ((int (*(*)(char))(int, int))readers[1])('-')(2, 3);
  if (r != -1) return 4;
  r = 0;
  for (i = 0; i < 2; i++) r = r * 100 + ((getter)readers[i])('-')(50, 8);
  if (r != 4242) return 5;
  if (((getter)readers[1])('+') != 0) return 6;
  g = (getter)readers[0];
  if (g('-')(1, 3) != -2) return 7;
  any = readers[1];
  if (((getter)any)('-')(9, 4) != 5) return 8;
  if (sizeof(getter) != sizeof(any_fn) || sizeof(int (*(*)(char))(int, int)) != sizeof(binop)) return 9;
  if (sizeof(room) != 2 * sizeof(binop)) return 10;
  if ((state_fn)readers[0] == 0 || (getter)0 != 0) return 11;
  return 0;
}
