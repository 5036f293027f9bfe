/* The address of a local in common memory (the frame) given to a banked pointer: "&x", a
   member's and an element's address, an array's name, and an array stepped by a constant, by
   assignment, argument, initializer and "?:"; the bank byte is common memory's, never
   one loaded before. */
struct pair { int a; char b; };

banked char other[4];

static int put_char(banked char *p, char v) { *p = v; return 0; }
static int put_int(banked int *p, int v) { *p = v; return 0; }
static char first_of(banked char **pp) { return **pp; }

int main(void)
{
  char c;
  int x;
  int nums[3];
  char names[8];
  char *words[4];
  struct pair pr;
  banked char *bp;
  banked int *ip;
  far int *ptrs[3];
  int i;

  other[0] = 'o';
  bp = other;
  bp = &c;
  *bp = 5;
  if (c != 5) return 1;
  ip = &x;
  *ip = 300;
  if (x != 300) return 2;
  ip = &pr.a;
  *ip = 1234;
  if (pr.a != 1234) return 3;
  bp = &pr.b;
  *bp = 'q';
  if (pr.b != 'q') return 4;

  for (i = 0; i < 3; i++) nums[i] = 10 * i;
  for (i = 0; i < 3; i++) ptrs[i] = &nums[2 - i];
  if (*ptrs[0] != 20 || *ptrs[1] != 10 || *ptrs[2] != 0) return 5;

  bp = other;
  put_char(&c, 7);
  if (c != 7) return 6;
  put_int(&nums[1], 77);
  if (nums[1] != 77) return 7;
  put_int(&pr.a, 55);
  if (pr.a != 55) return 8;

  {
    banked int *init = &x;
    banked char *init2 = &names[2];
    *init = 44;
    *init2 = 'm';
    if (x != 44 || names[2] != 'm') return 10;
  }
  ip = i > 5 ? &x : &nums[0];
  *ip = 45;
  if (nums[0] != 45) return 11;

  bp = other;
  if (*bp != 'o') return 12;
  bp = names;
  *bp = 'n';
  if (names[0] != 'n' || other[0] != 'o') return 13;

  names[3] = 'z';
  bp = other;
  bp = names + 3;
  if (*bp != 'z') return 14;
  words[3] = names + 3;
  bp = other;
  if (first_of(words + 3) != 'z') return 15;
  bp = names + 5;
  if (bp - names != 5) return 16;
  return 0;
}
