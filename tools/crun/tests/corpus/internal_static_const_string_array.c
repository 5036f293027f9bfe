/* parser options: -i */
/* A static const char array with a string initializer under internal data. */
static const char t[] = "AB";
const char u[3] = "CD";

int main() {
  if (t[0] != 'A' || t[1] != 'B' || t[2] != 0) return 1;
  if (sizeof t != 3) return 2;
  if (u[1] != 'D') return 3;
  return 0;
}
