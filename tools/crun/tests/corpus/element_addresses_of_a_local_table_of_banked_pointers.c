/* A table of banked pointers declared in a function lies on the stack, in common memory:
   the address of one of its elements (&loc[1], loc + 1, &loc[i]) goes to a plain pointer
   to banked pointers, assigned or passed, as the table's name does. */
typedef banked char *bstr;

char first[4] = "abc";
banked char second[4];

int pick(char * banked *pp, int which) { return which ? *pp[1] : pp[0][1]; }
int pick_named(bstr *pp) { return *pp[0]; }

int main() {
  banked char *loc[3];
  char * banked *pp;
  int i = 1;
  second[0] = 'x';
  second[1] = 'y';
  loc[0] = first;
  loc[1] = second;
  loc[2] = first + 2;
  pp = &loc[1];
  if (*pp[0] != 'x') return 1;
  if (pp[1][0] != 'c') return 2;
  pp = loc + 1;
  if (pp[0][1] != 'y') return 3;
  if (*pp[1] != 'c') return 4;
  if (pick(&loc[1], 1) != 'c') return 5;
  if (pick(&loc[1], 0) != 'y') return 6;
  if (pick(loc + 1, 1) != 'c') return 7;
  if (pick(loc, 1) != 'x') return 8;
  if (pick(loc, 0) != 'b') return 9;
  pp = &loc[i];
  if (*pp[1] != 'c') return 10;
  if (pick(&loc[i], 0) != 'y') return 11;
  if (pick_named(&loc[2]) != 'c') return 12;
  if (pick_named(loc + 1) != 'x') return 13;
  return 0;
}
