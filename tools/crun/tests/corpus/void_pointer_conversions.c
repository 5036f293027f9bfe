/* "void *" converts to and from every object pointer without a cast: in assignments, local and
   file-level initializers, arguments, returns, comparisons and the arms of "?:". */
struct s { int a; char b; };

struct s sv;
char buf[8];
int nums[4];
void *gv = buf;
void *tbl[3] = { buf, nums, &sv };
int *null_ip = (void *)0;
void *vp;

void *first(void) { return buf; }
char *as_chars(void *p) { return p; }
struct s *as_s(void *p) { return p; }
void *of_s(struct s *p) { return p; }
int same(void *a, int *b) { return a == b; }

int main()
{
  void *lv = nums;
  int *ip = lv;
  struct s *sp = tbl[2];
  char *cp = tbl[0];
  char **pp;
  int c;
  if (ip != nums) return 1;
  if (sp != &sv || cp != buf || gv != buf || null_ip != 0) return 2;
  vp = nums;
  ip = vp;
  if (ip != nums || vp != ip || ip != vp) return 3;
  if (first() != buf) return 4;
  if (as_chars(buf) != buf) return 5;
  if (as_s(&sv) != &sv || of_s(&sv) != &sv) return 6;
  if (!same(nums, nums) || same(buf, nums)) return 7;
  sp = vp;
  vp = &sv;
  sp = vp;
  sp->b = 'q';
  if (sv.b != 'q') return 8;
  pp = &cp;
  vp = pp;
  pp = vp;
  if (**pp != buf[0]) return 9;
  c = 1;
  lv = c ? (void *)buf : nums;
  if (lv != buf) return 10;
  lv = c ? nums : tbl[0];
  if (lv != nums) return 11;
  return 0;
}
