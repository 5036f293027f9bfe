/* A pointer to a function that returns a function pointer, declared through a typedef, without
   one, at file level and in a block, in a table, and called at once or stored. */
typedef int (*binop)(int, int);
typedef binop (*getter)(char);

int add(int a, int b) { return a + b; }
int mul(int a, int b) { return a * b; }
int sub(int a, int b) { return a - b; }

binop get(char c) { return c == '+' ? add : c == '*' ? mul : 0; }
binop get_minus(char c) { return c == '-' ? sub : 0; }

binop (*pick)(char) = get;
int (*(*pick2)(char))(int, int);
getter g3 = get;
getter getters[2] = { get, get_minus };

/* A state machine whose states give the next state: each returns a generic pointer to function,
   which the caller reads back as a state through a union. */
typedef void (*any_fn)(void);
typedef any_fn (*state_fn)(int);
union state {
  any_fn any;
  state_fn run;
};

int seen;
any_fn st_odd(int n);
any_fn st_even(int n) { seen = seen * 10 + 2; return n == 0 ? (any_fn)0 : n & 1 ? (any_fn)st_odd : (any_fn)st_even; }
any_fn st_odd(int n) { seen = seen * 10 + 1; return n == 0 ? (any_fn)0 : n & 1 ? (any_fn)st_odd : (any_fn)st_even; }

int apply(getter g, char c, int a, int b) { return g(c)(a, b); }

int main() {
  int r;
  int i;
  binop f;
  binop (*local)(char) = get_minus;
  int (*(*local2)(char))(int, int);
  getter gl = get;
  union state s;
  static const int input[] = { 2, 3, 5, 6, 0 };

  r = pick('+')(2, 3);
  if (r != 5) return 1;
  pick2 = get;
  r = (*pick2)('*')(4, 5);
  if (r != 20) return 2;
  r = g3('+')(1, 1);
  if (r != 2) return 3;
  f = pick('*');
  if (f(6, 7) != 42) return 4;
  if (pick('/') != 0) return 5;
  r = local('-')(9, 4);
  if (r != 5) return 6;
  local2 = pick;
  r = local2('+')(100, 23);
  if (r != 123) return 7;
  r = gl('*')(3, 3) + (*gl)('+')(1, 2);
  if (r != 12) return 8;
  r = 0;
  for (i = 0; i < 2; i++) {
    f = getters[i](i == 0 ? '+' : '-');
    r = r * 100 + f(50, 8);
  }
  if (r != 5842) return 9;
  if (getters[1]('-')(1, 3) != -2) return 10;
  if (apply(get, '*', 11, 3) != 33) return 11;
  if (apply(pick, '+', 11, 3) != 14) return 12;
  pick = get_minus;
  if (pick('-')(7, 7) != 0 || pick('+') != 0) return 13;

  seen = 0;
  s.run = st_even;
  for (i = 0; s.run != 0; i++) s.any = s.run(input[i]);
  if (i != 5 || seen != 22112) return 14;
  return 0;
}
