/* parser options: -i */
/* A table of string pointers holds whole addresses. */
static char *lines[3] = { "load", "list", 0 };
char **lp;
int main() {
  char *s;
  lp = lines;
  s = *lp;
  if (s[0] != 'l' || s[1] != 'o') return 1;
  if (lines[1][1] != 'i') return 2;
  lp++;
  if ((*lp)[1] != 'i') return 3;
  return 0;
}
