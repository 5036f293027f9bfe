/* A cast of a literal gives the value the target type holds, with the target's sign: an
   unsigned literal cast to a signed type compares and divides signed. */
long m = -9;
int main() {
  long l; int i; char c; unsigned u;
  if (!((long)0x84B7 >= m)) return 1;
  if (!((long)0xFF > -1L)) return 2;
  if (!((int)0x84B7 < 0)) return 3;
  if (!((long)0xFFFFFFFF < 0L)) return 4;
  l = (int)0x18000L; if (l != -32768L) return 5;
  i = (char)0x1FF; if (i != -1) return 6;
  l = (unsigned)0x18001L; if (l != 32769L) return 7;
  l = (unsigned char)0x1234; if (l != 0x34) return 8;
  if ((char)0x80 >= 0) return 9;
  i = (int)0xFFFF + 2; if (i != 1) return 10;
  l = (long)(int)0xFFFF; if (l != -1L) return 11;
  u = (unsigned)-1; if (u != 0xFFFF) return 12;
  l = (long)(unsigned)-1; if (l != 65535L) return 13;
  if ((int)0x84B7 / 2 != -15780) return 14;
  if (((long)0xFFFFFFFF >> 4) != -1L) return 15;
  return 0;
}
