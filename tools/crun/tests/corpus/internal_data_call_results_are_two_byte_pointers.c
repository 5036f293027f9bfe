/* parser options: -i */
/* with all data in page zero, a call's returned pointer is a two-byte pointer as the pointer
   objects are, whatever the model: sized, stored, indirected and compared alike */
int v = 5;
char s[4] = "abc";
int *f(void) { return &v; }
char *g(int i) { return s + i; }
struct t { int a; int *p; } tt;
struct t *h(void) { return &tt; }
int main() {
  int *p;
  char *q;
  p = f();
  if (*p != 5) return 1;
  if (sizeof(f()) != sizeof p) return 2;
  if (*f() != 5) return 3;
  q = g(1);
  if (*q != 'b' || *g(2) != 'c' || g(2)[-1] != 'b') return 4;
  if (sizeof(g(0)) != sizeof q) return 5;
  tt.p = &v;
  if (*h()->p != 5 || h()->p != f()) return 6;
  if (f() != &v || g(0) != s) return 7;
  *f() = 8;
  if (v != 8) return 8;
  return 0;
}
