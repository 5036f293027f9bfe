/* parser options: -i */
/* A char argument after a structure pointer argument lands where the callee reads it. */
struct out { char *p; char *end; int n; };
char buf[8];
void put(struct out *o, char c) { if (o->p < o->end) *o->p++ = c; o->n++; }
int main() {
  struct out o;
  o.p = buf; o.end = buf + 4; o.n = 0;
  put(&o, 'a');
  if (buf[0] != 'a') return 1;
  if (o.n != 1) return 2;
  if (o.p != buf + 1) return 3;
  put(&o, 'b'); put(&o, 'c'); put(&o, 'd'); put(&o, 'e');
  if (o.n != 5 || buf[3] != 'd' || buf[4] != 0) return 4;
  return 0;
}
