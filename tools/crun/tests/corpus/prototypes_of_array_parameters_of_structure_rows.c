/* Prototypes of array parameters of rows of structures and of structures, plain and banked: the
   definition agrees with its prototype, and a plain table goes to a banked parameter. */
struct s { int a, b; };
banked struct s bg[2][2];
struct s pg[2][2];
banked struct s bv[3];
int rows(banked struct s r[][2], int i);
int prow(struct s r[][2], int i);
int one(banked struct s r[], int i);
int main()
{
  bg[1][1].b = 7; pg[1][0].a = 3; bv[2].a = 9;
  if (rows(bg, 1) != 7) return 1;
  if (prow(pg, 1) != 3) return 2;
  if (rows(pg, 1) != 0) return 3;
  if (one(bv, 2) != 9) return 4;
  return 0;
}
int rows(banked struct s r[][2], int i) { return r[i][1].b; }
int prow(struct s r[][2], int i) { return r[i][0].a; }
int one(banked struct s r[], int i) { return r[i].a; }
