/* A function that returns a pointer returns 0 (or a 0 cast to its type) when it finds nothing. */
struct op { char name; int code; };

struct op ops[3];
char text[6];

struct op *find_op(char name)
{
  int i;
  for (i = 0; i < 3; i++)
    if (ops[i].name == name) return &ops[i];
  return (struct op *)0;
}

struct op *find_code(int code)
{
  struct op *p;
  /* p may reach ops + 3, one past the end, which may be compared but not read. */
  for (p = ops; p < ops + 3; p++)
    if (p->code == code) return p;
  return 0;
}

char *find_char(char *s, char c)
{
  /* The terminator ends the loop before it is compared, so a search for 0 gives null, not the
     terminator's address. */
  while (*s) {
    if (*s == c) return s;
    s++;
  }
  return 0;
}

int main()
{
  ops[0].name = '+'; ops[0].code = 10;
  ops[1].name = '-'; ops[1].code = 20;
  ops[2].name = '*'; ops[2].code = 30;
  text[0] = 'a'; text[1] = 'b'; text[2] = 'c'; text[3] = 0;
  if (find_op('-') != &ops[1]) return 1;
  if (find_op('/') != 0) return 2;
  if (find_code(30) != &ops[2]) return 3;
  if (find_code(40)) return 4;
  if (find_char(text, 'c') != text + 2) return 5;
  if (find_char(text, 'z') != 0) return 6;
  /* The result is used unchecked because '*' was stored in ops[2] above. */
  if (find_op('*')->code != 30) return 7;
  return 0;
}
