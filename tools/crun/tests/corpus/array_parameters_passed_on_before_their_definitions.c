/* Array parameters of rows and of pointers, plain and banked, declared first and passed on
   from one function to the next. */
int tab[3][4];
banked int btab[3][4];
char s0[3], s1[3];
char *names[2];
banked char *bnames[2];
banked char bs[3];

/* Only the first dimension may be left empty: the 4 gives the row size by which r[i] and r + 1
   step. */
int inner(int r[][4], int i);
int binner(banked int r[][4], int i);
int outer(int r[][4], int i);
int bouter(banked int r[][4], int i);
int pick(char *v[], int i);
int bpick(banked char *v[], int i);
int pass_names(char *v[]);
int bpass_names(banked char *v[]);

int main()
{
  tab[2][1] = 6;
  btab[1][3] = 13;
  if (outer(tab, 2) != 6) return 1;
  if (bouter(btab, 1) != 13) return 2;
  /* bpick reads character 1 of its string, where pick reads character 0. */
  s0[0] = 'a'; s1[0] = 'b'; bs[1] = 'c';
  names[0] = s0; names[1] = s1;
  bnames[0] = bs; bnames[1] = s0;
  if (pass_names(names) != 'b') return 3;
  if (bpass_names(bnames) != 'c') return 4;
  return 0;
}

int inner(int r[][4], int i) { return r[i][1]; }
int binner(banked int r[][4], int i) { return r[i][3]; }
int outer(int r[][4], int i) { return inner(r, i); }
/* With i = 1 both calls read btab[1][3], the second from one row further on with index 0: 13 + 13
   - 13 = 13. A wrong row step in r + 1 would change the sum. */
int bouter(banked int r[][4], int i) { return binner(r, i) + binner(r + 1, i - 1) - btab[1][3]; }
int pick(char *v[], int i) { return v[i][0]; }
int bpick(banked char *v[], int i) { return v[i][1]; }
int pass_names(char *v[]) { return pick(v, 1); }
int bpass_names(banked char *v[]) { return bpick(v, 0); }
