/* parser options: -i */
/* Pointer arithmetic, steps and compares on internal pointer objects. */
int arr[5] = {10, 20, 30, 40, 50};
char s[4] = {1, 2, 3, 4};

int main() {
  int *p;
  int *q;
  char *t;
  int i;
  int (*fp[3])();
  p = arr;
  p = p + 1;
  if (*p != 20) return 1;
  p++;
  if (*p != 30) return 2;
  q = arr;
  if (p == q) return 3;
  if (!(p != q)) return 4;
  /* Subtraction counts elements, not bytes: p stands at arr + 2 here, so the result is 2 whatever
     the size of int. */
  if (p - q != 2) return 5;
  t = s;
  *t++ += 1;
  /* The compound assignment must step t once only, or t misses s + 1. */
  if (s[0] != 2) return 6;
  if (t != s + 1) return 7;
  i = 3;
  if (*(arr + i) != 40) return 8;
  q = arr + i;
  if (*q != 40) return 9;
  --q;
  if (*q != 30) return 10;
  if (q < arr) return 11;
  if (sizeof fp / sizeof fp[0] != 3) return 12;
  return 0;
}
