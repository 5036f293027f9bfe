/* A returned value converts to the function's type, as an assignment to it would (int is 16
   bits here: 70000L returned from an int function is 4464). */
struct pair { int lo; long wide; char tag; };

char table[4];
struct pair pr;

long widen_int(int i) { return i; }
long widen_char(char c) { return c; }
/* The unsigned operand is zero-extended, so 0xFFFF comes back as 65535L; sign extension would give
   -1L. */
long widen_unsigned(unsigned u) { return u; }
int narrow_long(long l) { return l; }
int widen_byte(unsigned char b) { return b; }
/* The -5 stored by main must survive, so plain char has to be signed here; an unsigned one would
   give 251. */
int from_char_element(int i) { return table[i]; }
int from_pointer(char *p) { return *p; }
char narrow_int(int i) { return i; }
/* Only the low byte of the long is kept: 0x12345L gives 0x45. */
char narrow_member(void) { return pr.wide; }
unsigned char low_byte(unsigned u) { return u; }
int order(int a, int b) { return a < b ? -1 : 1; }
int sign_of(long l) { return l < 0 ? -1 : l > 0; }
long sum3(char a, char b, char c) { return a + b + c; }
int tag_of(struct pair *p) { return p->tag; }
int count_up(void) { register char r; r = 100; r = r + 20; return r; }
/* Two conversions happen in order: the inner return cuts 300 to 300 - 256 = 44, and only then is
   the char widened to long. */
long call_result(int i) { return narrow_int(i); }

/* Returns the number of the first check that fails, or 0. */
int main()
{
  table[2] = -5;
  pr.wide = 0x12345L;
  pr.tag = -3;
  if (widen_int(-2) != -2L) return 1;
  if (widen_char(-100) != -100L) return 2;
  if (widen_unsigned(0xFFFF) != 65535L) return 3;
  if (narrow_long(70000L) != 4464) return 4;
  if (widen_byte(200) != 200) return 5;
  if (from_char_element(2) != -5) return 6;
  if (from_pointer(table + 2) != -5) return 7;
  if (narrow_int(321) != 65) return 8;
  if (narrow_member() != 0x45) return 9;
  if (low_byte(0x1ff) != 255) return 10;
  if (order(1, 2) != -1 || order(2, 1) != 1) return 11;
  if (sign_of(-70000L) != -1 || sign_of(0L) != 0 || sign_of(5L) != 1) return 12;
  if (sum3(-100, -20, -7) != -127L) return 13;
  if (tag_of(&pr) != -3) return 14;
  if (count_up() != 120) return 15;
  if (call_result(300) != 44L) return 16;
  return 0;
}
