/* A kind word before a parenthesised declarator name names the pointer declared, as it does
   before the bare name: "char * banked (x)" is "char * banked x", an object, a local, a
   member and a parameter alike. */
banked char far_buf[6];
char * banked (gx);
char * banked gy;

struct holder {
  char * banked (p);
  int k;
};
struct holder h;

int second_of(char * banked (s)) { return s[1]; }

int main(void) {
  char * banked (lx);
  far_buf[1] = 11;
  far_buf[2] = 12;
  far_buf[3] = 13;
  gx = far_buf;
  gy = far_buf + 1;
  if (sizeof(gx) != sizeof(gy)) return 1;
  if (gx[2] != 12) return 2;
  lx = far_buf + 2;
  if (sizeof(lx) != sizeof(gy)) return 3;
  if (*lx != 12) return 4;
  h.k = 5;
  h.p = far_buf + 3;
  if (h.k != 5) return 5;
  if (*h.p != 13) return 6;
  if (sizeof(h.p) != sizeof(gy)) return 7;
  if (second_of(far_buf + 2) != 13) return 8;
  return 0;
}
