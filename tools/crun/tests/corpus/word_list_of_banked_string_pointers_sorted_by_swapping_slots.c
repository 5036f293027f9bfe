/* A word list kept as a table of banked string pointers (the word behind the star names the
   pointers' kind; the table lies where the model keeps other objects), sorted by swapping
   through pointers to its slots and walked through a plain pointer to banked pointers. */

char * banked words[5] = { "pear", "fig", "kiwi", "apple", "lime" };
char spare[] = "date";

static int compare(const char * banked a, const char * banked b) {
  while (*a && *a == *b) {
    a++;
    b++;
  }
  return *a - *b;
}

static void swap(char * banked *x, char * banked *y) {
  char * banked t = *x;
  *x = *y;
  *y = t;
}

static void sort(char * banked *list, int n) {
  int i, j;
  for (i = 0; i < n - 1; i++)
    for (j = 0; j < n - 1 - i; j++)
      if (compare(list[j], list[j + 1]) > 0) swap(&list[j], list + j + 1);
}

static char * banked *find(char * banked *list, int n, const char * banked w) {
  char * banked *slot;
  for (slot = list; slot < list + n; slot++)
    if (compare(*slot, w) == 0) return slot;
  return 0;
}

static int initials(void) {
  static char * banked recent[3];
  char * banked *at = recent;
  int sum = 0;
  int i;
  for (i = 0; i < 3; i++) *at++ = words[4 - i];
  for (i = 0; i < 3; i++) sum += *recent[i];
  return sum;
}

int main() {
  char * banked *slot = &words[1];
  int i;
  if (**slot != 'f' || slot[1][1] != 'i') return 1;
  sort(words, 5);
  for (i = 0; i < 4; i++)
    if (compare(words[i], words[i + 1]) >= 0) return 2;
  if (*words[0] != 'a' || words[4][0] != 'p') return 3;
  slot = find(words, 5, "kiwi");
  if (slot != &words[2]) return 4;
  *slot = spare;
  sort(words, 5);
  if (words[1] != spare || find(words, 5, "kiwi") != 0) return 5;
  if (initials() != 'p' + 'l' + 'f') return 6;
  for (i = 0; i < 5; i++) words[i]++;
  if (*words[0] != 'p' || *words[1] != 'a') return 7;
  return 0;
}
