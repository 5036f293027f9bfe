/* a banked pointer compared with, or less, the address of an object in common memory taken
   with "&" (of the object, an element or a member, a structure too): the address gets the
   common bank byte, so a pointer holding it compares equal and the difference counts
   elements */
char c;
char other;
int arr[4];
struct pr { int a; char b; } s;
struct rec { int k; long l; char tag; } recs[4];

int main()
{
  banked char *bp;
  banked char *bq;
  banked int *ip;
  banked struct rec *rp;

  bp = &c;
  if (!(bp == &c)) return 1;
  if (&c != bp) return 2;
  if (bp == &other) return 3;
  if ((bq = &c) != &c) return 4;
  ip = &arr[2];
  if (ip - &arr[0] != 2) return 5;
  if (&arr[3] - ip != 1) return 6;
  if (!(ip > &arr[1])) return 7;
  ip = &s.a;
  if (ip != &s.a) return 8;
  bp = &s.b;
  if (&s.b != bp) return 9;
  if (bp == &c) return 10;
  rp = &recs[1];
  if (&recs[3] - rp != 2) return 11;
  if (rp != &recs[1]) return 12;
  rp->k = 21;
  if (recs[1].k != 21) return 13;
  return 0;
}
