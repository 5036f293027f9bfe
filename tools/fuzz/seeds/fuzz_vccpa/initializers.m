.filename t.c
char s[10] = "a\tb\n";
char *p = "hi";
char *q[3] = {"x", "y" "z"};
int m[2][3] = {{1 << 4 | 0x10, 017}, {'A', '\x7f'}};
int n[] = {7, 8, 9};
int *r[2] = {&m[1][2], &n[1]};
const int c[4] = {1};
