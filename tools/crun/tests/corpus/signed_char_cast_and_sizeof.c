/* "signed char" (and "signed" alone, an int of 2 bytes here) as a cast and as the type of
   sizeof: a delta decoder that reads signed steps out of a buffer of unsigned bytes. */
unsigned char deltas[6];
int out[6];

int decode(unsigned char *d, int n, int start)
{
  int i, v;
  v = start;
  for (i = 0; i < n; i++) {
    v = v + (signed char)d[i];
    out[i] = v;
  }
  return v;
}

int main()
{
  int i;
  long l;
  unsigned u;
  char buf[4];
  signed char *sp;
  deltas[0] = 10; deltas[1] = 0xF6; deltas[2] = 200; deltas[3] = 0x80; deltas[4] = 127; deltas[5] = 1;
  if (decode(deltas, 6, 1000) != 1000 + 10 - 10 - 56 - 128 + 127 + 1) return 1;
  if (out[2] != 944) return 2;
  i = (signed char)200;
  if (i != -56) return 3;
  if (sizeof(signed char) != 1) return 4;
  if (sizeof(signed) != 2 || sizeof(signed long) != 4 || sizeof(signed char *) != sizeof(char *)) return 5;
  u = 0xFFF0;
  l = (signed)u;
  if (l != -16L) return 6;
  sp = (signed char *)buf;
  buf[1] = -3;
  if (sp[1] != -3 || (char *)sp != buf) return 7;
  if ((signed char)(deltas[2] + 100) != 44) return 8;
  return 0;
}
