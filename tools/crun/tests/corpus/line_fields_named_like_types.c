/* Splits lines into fields. The type names text and count are also the names of parameters and
   locals, which hide them inside their functions and blocks. */
typedef char *text;
typedef int count;

/* start points into the scanned text and no terminator follows the field, so length alone marks
   its end. */
struct field {
  text start;
  count length;
};

/* Each parameter name hides its type from that point on, so count can still serve as the type of
   the last parameter. */
count fields_of(text text, struct field *out, count count);
static count length_of(const char *text);

count fields_of(text text, struct field *out, count count)
{
  /* Here count is already the parameter, so the type has to be written as int. */
  int found = 0;
  while (*text != '\0' && found < count) {
    while (*text == ' ')
      ++text;
    /* Trailing blanks lead here; without the break they would be stored as a field of length 0. */
    if (*text == '\0')
      break;
    out[found].start = text;
    while (*text != ' ' && *text != '\0')
      ++text;
    out[found].length = (int)(text - out[found].start);
    ++found;
  }
  return found;
}

static count length_of(const char *text)
{
  int count = 0;
  while (text[count] != '\0')
    ++count;
  return count;
}

static int same(struct field *f, text word)
{
  int count;
  for (count = 0; count < f->length; ++count)
    if (f->start[count] != word[count])
      return 0;
  /* The word must end where the field does, or "mov" would match "move". */
  return word[count] == '\0';
}

/* With unsigned before it, count cannot be the type name, so it declares an unsigned int
   parameter. */
static unsigned halve(unsigned count);

static unsigned halve(unsigned count)
{
  return count / 2;
}

static int calls(void)
{
  /* The static local keeps its value between calls, so the second call returns 2. */
  static int count = 0;
  return ++count;
}

static int twice(int v)
{
  return v * 2;
}

static int apply(int (*count)(int), int v)
{
  return count(v);
}

int main(void)
{
  struct field f[4];
  text line = "  move  left 12 ";
  count n = fields_of(line, f, 4);
  if (n != 3)
    return 1;
  if (!same(&f[0], "move") || !same(&f[1], "left") || !same(&f[2], "12"))
    return 2;
  if (length_of(line) != 16)
    return 3;
  {
    long text = 70000L;
    char count = 3;
    if (text / count != 23333L)
      return 4;
  }
  {
    unsigned count = 40000u;
    signed text = -1;
    if (halve(count) != 20000u || text + 1 != 0)
      return 7;
  }
  {
    static char text[] = "tail";
    calls();
    if (calls() != 2 || (text[0] != 't'))
      return 8;
  }
  /* The limit stops the scan after "a" and "b", though five words are present. */
  if (fields_of("a b c d e", f, 2) != 2 || f[1].length != 1)
    return 5;
  {
    int (*text)(int) = twice;
    if (apply(text, 21) != 42)
      return 6;
  }
  return 0;
}
