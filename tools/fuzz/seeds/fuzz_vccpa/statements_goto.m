.filename t.c
f()
{
  goto end;
top:
  x;
  goto top;
end:
  y;
}
