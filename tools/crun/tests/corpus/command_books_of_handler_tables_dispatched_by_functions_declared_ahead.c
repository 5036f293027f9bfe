/* A command interpreter whose handlers are kept in rows, rows in pages and pages in a book: the
   dispatchers that walk them are declared ahead of main and defined after it, taking a table of
   pages, a pointer to the book, a type name of a handler, banked handlers and a dispatcher passed
   as an argument; a cast names the book's type. */
typedef int (*handler)(int);

banked int doubled(int v) { return v * 2; }
int plus3(int v) { return v + 3; }
int negated(int v) { return -v; }
int squared(int v) { return v * v; }

int run_in_page(int (***pages[])(int), int page, int row, int slot, int v);
int run_in_book(int (****book)(int), int v);
int run_rows(handler **rows, int row, int slot, int v);
int run_banked_rows(int (* banked **rows)(int), int row, int v);
int run_far_pages(banked int (****pages)(int), int v);
int run_unnamed(int (***)(int), int);
int apply(int (*dispatch)(int (****)(int), int), int (****book)(int), int v);

handler basic[3] = { plus3, negated, squared };
handler spare[2] = { squared, plus3 };
handler *rows_a[2] = { basic, spare };
handler *rows_b[1] = { spare };
handler **pages[2] = { rows_a, rows_b };
int (* banked fast[2])(int) = { doubled, plus3 };
int (* banked *fast_rows[1])(int) = { fast };

int main(void)
{
  int (****book)(int);

  if (run_in_page(pages, 0, 0, 1, 5) != -5) return 1;
  if (run_in_page(pages, 1, 0, 0, 4) != 16) return 2;
  if (run_in_book(pages, 6) != 9) return 3;
  if (run_rows(rows_a, 1, 1, 7) != 10) return 4;
  if (run_banked_rows(fast_rows, 0, 21) != 42) return 5;
  if (run_far_pages(pages, 3) != 9) return 6;
  if (run_unnamed(rows_b, 8) != 11) return 7;
  book = (int (****)(int))pages;
  if (apply(run_in_book, book + 1, 2) != 7) return 8;
  if (book[1][0][1](1) != 4) return 9;
  return 0;
}

int run_in_page(int (***pages[])(int), int page, int row, int slot, int v)
{
  return pages[page][row][slot](v);
}

int run_in_book(int (****book)(int), int v) { return (**book)[0](v) + (*book)[0][1](0); }

int run_rows(handler **rows, int row, int slot, int v) { return rows[row][slot](v); }

int run_banked_rows(int (* banked **rows)(int), int row, int v) { return rows[row][0](v); }

int run_far_pages(banked int (****pages)(int), int v) { return pages[0][0][2](v); }

int run_unnamed(int (***rows)(int), int v) { return rows[0][1](v); }

int apply(int (*dispatch)(int (****)(int), int), int (****book)(int), int v) { return dispatch(book, v); }
