/* The null pointer (or a constant cast to the pointer) given to a pointer parameter of a
   prototype, before the function is defined, takes the bytes the definition reads there
   (three where the pointer is banked), so that the arguments after it are where the
   function looks for them. */
int proto_pp(char * banked *p, int k, char c);
int proto_p(char *p, int k, char c);
int proto_b(banked char *p, int k, char c);
int proto_q(char **p, long n, char c);

int main() {
  if (proto_pp(0, 7, 'a') != 7 + 'a') return 1;
  if (proto_p(0, 9, 'b') != 9 + 'b') return 2;
  if (proto_b(0, 11, 'c') != 11 + 'c') return 3;
  if (proto_q(0, 100000L, 'd') != 'd') return 4;
  if (proto_p((char *)0, 9, 'b') != 9 + 'b') return 5;
  return 0;
}

int proto_pp(char * banked *p, int k, char c) { return p ? 0 : k + c; }
int proto_p(char *p, int k, char c) { return p ? 0 : k + c; }
int proto_b(banked char *p, int k, char c) { return p ? 0 : k + c; }
int proto_q(char **p, long n, char c) { return p || n != 100000L ? 0 : c; }
