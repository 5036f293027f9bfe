/* parser options: -i */
/* An object declared extern and defined later in the same file. */
extern int later;
int get(void) { return later; }
int later = 9;

int main() {
  if (get() != 9) return 1;
  later = 4;
  if (get() != 4) return 2;
  return 0;
}
