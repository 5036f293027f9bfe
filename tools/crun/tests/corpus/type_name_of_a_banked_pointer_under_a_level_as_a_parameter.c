/* A parameter of a pointer to banked pointers named by a type name: a plain pointer to them. */
typedef banked char *bstr;
banked char b0[4];
banked char b1[4];

int first(bstr *p, int i)
{
  return p[i][1];
}

void put(bstr *p, int i, int v)
{
  p[i][2] = v;
  p++;
  (*p)[0] = v + 1;
}

int count(bstr *p);

int main()
{
  bstr names[2];
  bstr loc[2];
  b0[1] = 5; b1[1] = 6;
  names[0] = b0; names[1] = b1;
  if (first(names, 1) != 6) return 1;
  put(names, 0, 20);
  if (b0[2] != 20) return 2;
  if (b1[0] != 21) return 3;
  loc[0] = b1; loc[1] = b0;
  if (first(loc, 0) != 6) return 4;
  if (count(loc) != 2) return 5;
  return 0;
}

int count(bstr *p)
{
  return sizeof(p) == sizeof(char *) && sizeof(*p) == sizeof(bstr) && p[1] == b0 ? 2 : 0;
}
