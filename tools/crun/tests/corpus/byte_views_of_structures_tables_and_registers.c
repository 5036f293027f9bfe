/* Byte views: a structure read and written through a char pointer, an int table walked as
   unsigned bytes, and a register reached through an integer address (0xC100 is free RAM on the
   test machine). The offsets are the dialect's: 16-bit int, no padding between members. */
struct header {
  unsigned char kind;
  int length;
  long stamp;
};

struct header hdr;
int table[4] = { 0x0102, 0x0304, -1, 0x7F00 };

#define PORT ((volatile unsigned char *)0xC100)

unsigned checksum(void *p, int n)
{
  unsigned char *b = (unsigned char *)p;
  unsigned sum = 0;
  while (n-- > 0) sum += *b++;
  return sum;
}

int main(void)
{
  char *v;
  unsigned char *u;
  int i;
  volatile unsigned char *reg;
  hdr.kind = 7;
  hdr.length = 0x1234;
  hdr.stamp = 0x01020304L;
  v = (char *)&hdr;
  if (v[0] != 7) return 1;
  if (v[1] != 0x34 || v[2] != 0x12) return 2;
  v[3] = 9;
  if (hdr.stamp != 0x01020309L) return 3;
  u = (unsigned char *)table;
  if (u[0] != 2 || u[1] != 1 || u[4] != 0xFF || u[7] != 0x7F) return 4;
  if (checksum(table, 8) != 2 + 1 + 4 + 3 + 0xFF + 0xFF + 0 + 0x7F) return 5;
  for (i = 0, u = (unsigned char *)&table[1]; u < (unsigned char *)&table[2]; u++) i += *u;
  if (i != 7) return 6;
  if (checksum(&hdr, sizeof hdr) != 7 + 0x34 + 0x12 + 9 + 3 + 2 + 1) return 7;
  reg = (volatile unsigned char *)0xC100;
  *reg = 0x5A;
  if (*reg != 0x5A || PORT[0] != 0x5A) return 8;
  PORT[1] = 3;
  if (reg[1] != 3) return 9;
  return 0;
}
