/* Type names that stand for near and far pointers, in sizeof and in casts: the same size as objects declared with them. */
typedef near char *nstr;
typedef far char *fstr;
near char scratch[6];
char text[6];

int main()
{
  nstr np = scratch;
  fstr fp = text;
  nstr back;
  if (sizeof(nstr) != sizeof(np)) return 1;
  if (sizeof(fstr) != sizeof(fp)) return 2;
  back = (nstr)np;
  back[2] = 'n';
  if (scratch[2] != 'n') return 4;
  fp[1] = 'f';
  if (((fstr)fp)[1] != 'f') return 5;
  if (text[1] != 'f') return 6;
  return 0;
}
