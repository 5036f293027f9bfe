/* parser options: -i */
/* Structures under internal data: a pointer to a structure declared before its definition, and
   an object of a structure whose definition was written const. */
struct dev;
struct dev *cur;
struct dev { int a; char b; };
const struct pair { int x; int y; };
struct pair q;
struct dev one;

int main() {
  one.a = 300;
  one.b = 4;
  cur = &one;
  if (cur->a != 300 || cur->b != 4) return 1;
  q.x = 5;
  q.y = q.x + 2;
  if (q.y != 7) return 2;
  return 0;
}
