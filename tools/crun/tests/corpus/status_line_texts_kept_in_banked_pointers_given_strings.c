/* A status line whose texts are kept in banked pointers given string literals where they are
   declared: each pointer holds the string's address and its bank byte, read and stepped whole. */

char * banked prompt = "> ";
const char * banked title = "edit";
char * banked state = "ready";

static int length(const char * banked s) {
  int n = 0;
  while (*s++) n++;
  return n;
}

static char * banked next_word(void) {
  static char * banked words = "open save quit";
  char * banked w = words;
  while (*words && *words != ' ') words++;
  if (*words) words++;
  return w;
}

int main() {
  char line[16];
  int i = 0;
  const char * banked t = title;
  char * banked p = prompt;
  if (length(prompt) != 2 || length(title) != 4 || length(state) != 5) return 1;
  while (*t) line[i++] = *t++;
  while (*p) line[i++] = *p++;
  line[i] = 0;
  if (i != 6 || line[4] != '>' || line[0] != 'e') return 2;
  state++;
  if (*state != 'e' || state[3] != 'y') return 3;
  if (*next_word() != 'o' || *next_word() != 's' || next_word()[1] != 'u') return 4;
  return 0;
}
