/* An array parameter returned as a banked pointer takes the common bank byte, whatever bank
   byte a banked value loaded before it left behind. */
typedef banked char *bstr;

char buf[4];
banked char far_buf[4];
bstr keep;

bstr second(char a[]) {
  keep = far_buf;
  return a;
}

bstr second_of(char a[][2]) {
  keep = far_buf;
  return a[1];
}

banked char *first(char a[]) {
  keep = far_buf;
  return a;
}

char rows[2][2];

int main(void) {
  bstr q;
  bstr w;
  char *r;
  far_buf[2] = 1;
  buf[0] = 7;
  buf[2] = 9;
  rows[1][1] = 4;
  q = second(buf);
  if (q[2] != 9) return 1;
  q[1] = 5;
  if (buf[1] != 5) return 2;
  if (far_buf[1] != 0) return 3;
  w = buf;
  if (q != w) return 6;
  q = second_of(rows);
  w = rows[1];
  if (q != w) return 7;
  if (q[1] != 4) return 4;
  r = first(buf);
  if (r[2] != 9) return 5;
  return 0;
}
