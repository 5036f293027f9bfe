.filename t.c
f(a, b)
int a;
char *b;
{
  long l;
  char s[3];
}
