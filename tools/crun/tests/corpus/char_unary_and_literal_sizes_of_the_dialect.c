/* Kept as the dialect, unlike C: a unary minus or complement of an unsigned char stays an
   unsigned char (as char op char stays char), and sizeof of a literal is the size of its
   dialect type (0 and 'a' are chars, 300 an int). */
unsigned char u;
char c;

int main()
{
  int i;
  u = 5;
  i = ~u;
  if (i != 250) return 1;
  i = -u;
  if (i != 251) return 2;
  c = 5;
  i = ~c;
  if (i != -6) return 3;
  if (sizeof(0) != 1 || sizeof('a') != 1) return 4;
  if (sizeof(300) != 2 || sizeof(0L) != 4 || sizeof(70000) != 4) return 5;
  u = 200;
  u = u + u;
  if (u != 144) return 6;
  return 0;
}
