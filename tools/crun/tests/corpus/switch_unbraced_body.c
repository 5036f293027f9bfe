/* A switch whose body is one statement without braces. */
int x, y, n;

int main()
{
  x = 0;
  switch (x) case 0: ;
  y = 0;
  switch (x) case 0: y = 2;
  if (y != 2) return 1;
  x = 1;
  switch (x) case 0: y = 3;
  if (y != 2) return 2;
  switch (x) default: { y = 4; }
  if (y != 4) return 3;
  n = 0;
  x = 3;
  while (x) switch (x--) case 2: n++;
  if (n != 1) return 4;
  return 0;
}
