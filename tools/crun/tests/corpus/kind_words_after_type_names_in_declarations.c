/* A kind word written after a type name of a banked pointer names the pointer declared, as one before the type name does: "bstr banked *t" is a banked pointer over banked pointers. */
typedef banked char *bstr;
banked char text[6];
bstr slots[3];
bstr banked *after;
banked bstr *before;

int count(bstr banked *t, int n)
{
  int i, k;
  k = 0;
  for (i = 0; i < n; ++i)
    if (t[i] == text + i) ++k;
  return k;
}

int main()
{
  bstr banked *local;
  slots[0] = text;
  slots[1] = text + 1;
  slots[2] = text + 2;
  after = slots;
  before = slots;
  local = after + 1;
  if (sizeof(after) != sizeof(before)) return 1;
  if (sizeof(*after) != sizeof(*before)) return 2;
  if (after[2] != text + 2) return 3;
  if (*local != text + 1) return 4;
  *local = text + 4;
  if (slots[1] != text + 4) return 5;
  slots[1] = text + 1;
  if (count(after, 3) != 3) return 6;
  if (count(local - 1, 3) != 3) return 7;
  return 0;
}
