.filename t.c
f()
{
  if (a) x; else if (b) y; else z;
}
