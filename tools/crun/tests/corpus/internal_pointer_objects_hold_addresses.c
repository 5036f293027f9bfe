/* parser options: -i */
/* Under internal data every pointer object, global, local, parameter or array element,
   holds a whole address and is as big as a plain pointer. */
char c;
char *gp;
int x = 7;
int *ip = &x;
int *a[2];

char read_through(char *s) { return *s; }

int second(int k, char *s, int m) { return k + *s + m; }

int main() {
  char *p;
  c = 5;
  gp = &c;
  if (*gp != 5) return 1;
  p = &c;
  if (*p != 5) return 2;
  if (sizeof p != sizeof(char *)) return 3; /* as big as a plain pointer (two bytes; three where data is banked) */
  if (sizeof gp != sizeof(char *)) return 4;
  if (read_through(&c) != 5) return 5;
  if (second(10, &c, 100) != 115) return 6;
  if (*ip != 7) return 7;
  a[0] = &x;
  a[1] = ip;
  if (*a[0] != 7 || *a[1] != 7) return 8;
  if (sizeof a != 2 * sizeof(int *)) return 9;
  *a[1] = 9;
  if (x != 9) return 10;
  return 0;
}
