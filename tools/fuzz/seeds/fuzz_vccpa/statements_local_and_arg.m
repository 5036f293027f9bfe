.filename t.c
f()
{
}
g(int a)
{
  int i, j;
.local i, j
.arg a
}
