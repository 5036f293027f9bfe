/* Formatters kept as pointers to functions that return banked text: the type names say it once. */
typedef banked char *text;
typedef text (*formatter)(int);

banked char lines[3][8];

/* Changes the row in place and returns its address, so later readers of the same row see the
   capitals. */
text upper_line(int i)
{
  int k;
  for (k = 0; lines[i][k] != 0; k++)
    if (lines[i][k] >= 'a' && lines[i][k] <= 'z') lines[i][k] = lines[i][k] - 32;
  return lines[i];
}

/* The result points into the row itself, one character on, so the row must not be empty. */
text tail_of(int i)
{
  return &lines[i][1];
}

struct column { int width; formatter show; };
struct column cols[2];
formatter chosen;

int first(text t) { return t[0]; }

int length_of(formatter f, int i)
{
  text t;
  int n;
  t = f(i);
  for (n = 0; t[n] != 0; n++)
    ;
  return n;
}

void fill(int i, char a, char b, char c)
{
  lines[i][0] = a;
  lines[i][1] = b;
  lines[i][2] = c;
  lines[i][3] = 0;
}

int main(void)
{
  formatter local;
  formatter table[2];
  fill(0, 'a', 'b', 'c');
  /* The zero as third character ends this line early, leaving "xy". */
  fill(1, 'x', 'y', 0);
  fill(2, 'q', 'r', 's');
  local = upper_line;
  if (first(local(0)) != 'A') return 1;
  chosen = tail_of;
  if (first(chosen(2)) != 'r') return 2;
  cols[1].width = 7;
  cols[1].show = tail_of;
  cols[0].show = upper_line;
  /* Row 0 was already turned into "ABC" by the call through local, hence a capital here. */
  if (first(cols[1].show(0)) != 'B') return 3;
  if (cols[1].width != 7) return 4;
  table[0] = cols[0].show;
  table[1] = chosen;
  /* table[1] is tail_of, and the tail of "xy" is one character long. */
  if (length_of(table[1], 1) != 1) return 5;
  if (length_of(table[0], 2) != 3) return 6;
  if (first((*table[0])(1)) != 'X') return 7;
  return 0;
}
