.filename t.c
f()
{
  switch (x) {
  case 1: a; break;
  case 5: b;
  default: c;
  }
}
