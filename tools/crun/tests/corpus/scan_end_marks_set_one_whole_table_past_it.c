/* End marks of scans kept in static pointers, at file level and in a block, that start one
   whole table past the table: a name, a grid of rows, a card's name and a row of a grid. Each
   stands where the same address worked out as the program runs stands. */
struct card {
  short id;
  char name[6];
  char kind;
};

char name[6] = "abcde";
short grid[2][3] = { { 1, 2, 3 }, { 4, 5, 6 } };
struct card deck = { 7, "queen", 'q' };
char (*name_end)[6] = &name + 1;
short (*grid_end)[2][3] = &grid + 1;
char *last = (char *)(&name + 1) - 2;
char (*card_name_end)[6] = &deck.name + 1;
short (*second_row_end)[3] = &grid[1] + 1;
short *second_of_last_row = &grid[1][0] + 1;

int count_to(char *from, char *to)
{
  int n = 0;
  while (from != to) {
    ++from;
    ++n;
  }
  return n;
}

int sum_to(short *from, short *to)
{
  int sum = 0;
  while (from != to) sum += *from++;
  return sum;
}

int main()
{
  static short (*rows_end)[2][3] = &grid + 1;
  static char *card_end = (char *)(&deck.name + 1);
  if (count_to(name, (char *)name_end) != 6) return 1;
  if ((char *)grid_end - (char *)grid != (int)sizeof(grid)) return 2;
  if (*last != 'e') return 3;
  if (rows_end != grid_end) return 4;
  if (name_end != &name + 1) return 5;
  if (count_to(deck.name, (char *)card_name_end) != 6) return 6;
  if (*card_end != 'q') return 7;
  if (sum_to(grid[1], (short *)second_row_end) != 15) return 8;
  if (second_row_end != &grid[1] + 1) return 9;
  if (*second_of_last_row != 5) return 10;
  if (sum_to(grid[0], (short *)rows_end) != 21) return 11;
  return 0;
}
