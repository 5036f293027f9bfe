/* parser options: -i */
/* A char index into an internal array is widened before it scales. */
unsigned char flags[4];

void set_flag(unsigned char n) { flags[n >> 3] |= 1 << (n & 7); }

int main() {
  char k;
  set_flag(9);
  if (flags[1] != 2) return 1;
  set_flag(31);
  if (flags[3] != 128) return 2;
  k = 2;
  flags[k] = 7;
  if (flags[2] != 7) return 3;
  return 0;
}
