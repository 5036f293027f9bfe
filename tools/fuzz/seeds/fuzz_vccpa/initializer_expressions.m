.filename t.c
struct st { int a; char b; int am[3]; } s;
int arr[7], x;
int n[6] = {sizeof(arr)/sizeof(arr[0]), sizeof(x+1), sizeof(s.b), sizeof(long)*2, 1 == 2, 2 && 0};
char b[3];
char *p = 1 + b, *q = b - 1 + 2;
int *v[3] = {&s.am[2], (int *)&x, (int *)0};
char *hp = (char *)0x1000;
int y[4] = {1 + 2 << 3, 1 << 2 + 3, 1 | 2 ^ 3, -1 - -2};
char e[] = "\a\v";
int x, x = 3;
