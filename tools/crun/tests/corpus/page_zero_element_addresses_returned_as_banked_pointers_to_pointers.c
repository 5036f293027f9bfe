/* The address of an element of a table of pointers returned as a banked pointer to pointers
   (a typedef of one) is widened with the bank byte of the common memory the table lies in, as
   its assignment to such a pointer is; the pointer it reaches is read back whole. */
typedef banked char **bpp;
char c0[2], c1[2];
char *words[4];

bpp at(int i) { return &words[i]; }

int main() {
  bpp q;
  words[2] = c1;
  c1[1] = 4;
  if ((*at(2))[1] != 4) return 1;
  q = at(0);
  *q = c0;
  c0[0] = 8;
  if (*words[0] != 8) return 2;
  return 0;
}
