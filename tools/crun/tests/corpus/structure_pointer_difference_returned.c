/* The difference of two structure pointers is an int, returned as one. */
struct slot { int key; long value; char used; };

struct slot table[8];

int index_of(struct slot *p) { return p - table; }
int distance(struct slot *a, struct slot *b) { return b - a; }
long span(struct slot *a, struct slot *b) { return b - a; }

int main()
{
  if (index_of(&table[5]) != 5) return 1;
  if (index_of(table) != 0) return 2;
  if (distance(&table[6], &table[1]) != -5) return 3;
  if (span(table + 2, table + 7) != 5L) return 4;
  return 0;
}
