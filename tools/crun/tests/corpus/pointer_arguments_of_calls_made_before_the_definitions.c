/* Functions called before any declaration of them, with pointer arguments of the kinds their
   definitions below take: plain and banked arrays, a banked pointer, a structure's address and a
   function; and a banked table given to a function whose prototype comes before the calls. */
banked char codes[4];
char text[6];
struct pair {
  int a, b;
};
struct pair pr;
banked char *cursor;

int peek_code(banked char *p, int k);

int twice(int v)
{
  return v * 2;
}

int main()
{
  codes[1] = 7;
  codes[2] = 9;
  text[0] = 'a';
  text[1] = 'b';
  text[2] = 'a';
  text[3] = 0;
  pr.a = 3;
  pr.b = 4;
  cursor = codes;
  if (peek_code(codes, 1) != 7) return 1;
  if (count_of(text, 'a') != 2) return 2;
  if (second_code(cursor) != 7) return 3;
  if (sum_pair(&pr) != 7) return 4;
  if (apply(twice, 5) != 10) return 5;
  if (second_code(codes + 1) != 9) return 6;
  if (peek_code(cursor, 2) != 9) return 7;
  if (count_of(text + 1, 'b') != 1) return 8;
  return 0;
}

int peek_code(banked char *p, int k)
{
  return p[k];
}

int count_of(char *s, int c)
{
  int n = 0;
  while (*s) {
    if (*s == c) ++n;
    ++s;
  }
  return n;
}

int second_code(banked char *p)
{
  return p[1];
}

int sum_pair(struct pair *q)
{
  return q->a + q->b;
}

int apply(int (*f)(int), int v)
{
  return f(v);
}
