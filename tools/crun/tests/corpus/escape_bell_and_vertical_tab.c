/* The escapes \a and \v are 7 and 11 in strings and character constants. */
char s[] = "\a\v";
char c = '\a';
int k[2] = {'\v', '\a' + 1};

int main()
{
  if (s[0] != 7 || s[1] != 11 || s[2] != 0) return 1;
  if (c != 7) return 2;
  if (k[0] != 11 || k[1] != 8) return 3;
  if ('\v' != 11) return 4;
  return 0;
}
