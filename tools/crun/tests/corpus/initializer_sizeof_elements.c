/* sizeof in the elements of static initializers: the sizes of this target (int 2, long 4). */
int arr[7];
struct st {
  int a;
  char b;
  long c;
} s;
int x;
int n1[1] = {sizeof(arr[0])};
int n2[2] = {sizeof(arr) / sizeof(arr[0]), 1};
int n3[1] = {sizeof(x + 1)};
int n4[1] = {sizeof(s.b)};
int sz[1] = {sizeof(long)*2};
int sz2[2] = {sizeof(s), sizeof(struct st) + 1};

int main()
{
  if (n1[0] != 2) return 1;
  if (n2[0] != 7 || n2[1] != 1) return 2;
  if (n3[0] != 2) return 3;
  if (n4[0] != 1) return 4;
  if (sz[0] != 8) return 5;
  if (sz2[0] != 7 || sz2[1] != 8) return 6;
  return 0;
}
