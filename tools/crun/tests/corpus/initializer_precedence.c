/* C's precedence in constant expressions: the shifts below + and -, ^ above |. */
int x1 = 1 + 2 << 3;
int y[4] = {1 + 2 << 3, 1 << 2 + 3, 1 | 2 ^ 3, 2 * (3 - 1)};
char a[1 + 2 << 1];

int main()
{
  if (x1 != 24) return 1;
  if (y[0] != 24) return 2;
  if (y[1] != 32) return 3;
  if (y[2] != 1) return 4;
  if (y[3] != 4) return 5;
  if (sizeof(a) != 6) return 6;
  switch (x1) {
  case 1 + 2 << 3:
    break;
  default:
    return 7;
  }
  return 0;
}
