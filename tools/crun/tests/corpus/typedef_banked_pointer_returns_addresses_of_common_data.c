/* a function whose result is a banked pointer (a typedef names its kind) returns the address
   of an object in common memory, taken with "&", with the common bank byte: the caller's
   pointer compares equal to the address and reaches the object */
typedef banked char *bstr;
char g;
int counts[3];

bstr at_g(void)
{
  return &g;
}

bstr at_count(int i)
{
  return (bstr)&counts[i];
}

bstr at_kept(void)
{
  static char kept;
  kept = 'k';
  return &kept;
}

int main()
{
  bstr p;
  g = 'a';
  p = at_g();
  if (p != &g) return 1;
  if (*p != 'a') return 2;
  *p = 'b';
  if (g != 'b') return 3;
  if (at_count(2) != (bstr)&counts[2]) return 4;
  p = at_kept();
  if (*p != 'k') return 5;
  return 0;
}
