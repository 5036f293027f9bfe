/* An array parameter holds the two-byte address of the array passed to it where plain
   pointers have two bytes: passed on to a banked pointer parameter it is widened with the
   common bank byte, as it is when assigned to a banked pointer. */
int count(banked char *s) { int n = 0; while (s[n]) n++; return n; }
int sum(banked int *v, int n) { int t = 0; while (n > 0) t += v[--n]; return t; }

int outer(char a[]) { return count(a); }
int total(int v[], int n) { return sum(v, n); }
int kept(char a[]) { banked char *bp; bp = a; return count(bp); }

char word[6] = "hello";
int nums[4] = {1, 20, 300, 4000};

int main() {
  char local[4];
  local[0] = 'o';
  local[1] = 'k';
  local[2] = 0;
  if (outer(word) != 5) return 1;
  if (outer(local) != 2) return 2;
  if (total(nums, 4) != 4321) return 3;
  if (kept(word) != 5) return 4;
  return 0;
}
