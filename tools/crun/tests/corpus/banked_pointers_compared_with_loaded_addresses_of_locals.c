/* a banked pointer compared with, or less, the address of a local taken with "&" (the stack
   lies in common memory under every model): the address gets the common bank byte, so a
   pointer holding it compares equal and the difference counts elements */
struct pt { int x; int y; };

int main()
{
  char c;
  char d;
  int arr[4];
  struct pt s;
  banked char *bp;
  banked int *ip;

  bp = &c;
  if (!(bp == &c)) return 1;
  if (&c != bp) return 2;
  if (bp == &d) return 3;
  ip = &arr[2];
  if (ip - &arr[0] != 2) return 4;
  if (&arr[3] - ip != 1) return 5;
  if (ip <= &arr[1]) return 6;
  ip = &s.y;
  if (ip != &s.y) return 7;
  if (&s.x == ip) return 8;
  return 0;
}
