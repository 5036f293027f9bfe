/* A tiny picture kept as a constant table of 110 pixels, each a pointer to its palette entry:
   the palette can be changed while the picture stays, and the pixels are counted by colour. */

struct colour {
  unsigned char r, g, b;
};

struct colour palette[4] = { { 0, 0, 0 }, { 200, 0, 0 }, { 0, 150, 0 }, { 255, 255, 255 } };

#define BLACK &palette[0]
#define RED &palette[1]
#define GREEN &palette[2]
#define WHITE &palette[3]
#define PIXELS 110

/* const applies to the pointers alone, so the struct they reach stays writable. Each macro yields
   the address of a static object, which is a constant a file-level initialiser may use. */
struct colour * const picture[PIXELS] = {
  GREEN, RED, WHITE, BLACK, BLACK, BLACK, GREEN, BLACK, RED, BLACK,
  BLACK, WHITE, WHITE, BLACK, RED, BLACK, WHITE, BLACK, BLACK, RED,
  BLACK, WHITE, BLACK, RED, BLACK, RED, GREEN, WHITE, RED, BLACK,
  GREEN, RED, BLACK, RED, GREEN, BLACK, BLACK, BLACK, RED, WHITE,
  WHITE, GREEN, WHITE, WHITE, GREEN, GREEN, RED, RED, RED, BLACK,
  GREEN, WHITE, GREEN, WHITE, GREEN, BLACK, BLACK, WHITE, RED, GREEN,
  RED, WHITE, WHITE, BLACK, BLACK, GREEN, GREEN, GREEN, WHITE, WHITE,
  BLACK, BLACK, GREEN, WHITE, BLACK, BLACK, GREEN, WHITE, GREEN, WHITE,
  GREEN, BLACK, WHITE, GREEN, RED, BLACK, WHITE, BLACK, RED, GREEN,
  RED, RED, WHITE, WHITE, WHITE, BLACK, RED, WHITE, WHITE, GREEN,
  RED, WHITE, GREEN, WHITE, GREEN, WHITE, RED, RED, BLACK, RED
};

struct colour * const background = BLACK;

/* Matches by address, not by r, g and b, so two palette entries of equal colour would still be
   counted apart. */
int count_of(struct colour *c)
{
  int i, n = 0;
  for (i = 0; i < PIXELS; i++)
    if (picture[i] == c)
      n++;
  return n;
}

long brightness(void)
{
  /* 110 white pixels would sum to 110 * 765 = 84150, beyond a 16-bit int. */
  long total = 0;
  int i;
  for (i = 0; i < PIXELS; i++) {
    total += picture[i]->r;
    total += picture[i]->g;
    total += picture[i]->b;
  }
  return total;
}

int main()
{
  if (count_of(&palette[0]) != 32 || count_of(&palette[3]) != 30)
    return 1;
  if (count_of(&palette[1]) + count_of(&palette[2]) != 48)
    return 2;
  /* 24 red * 200 + 24 green * 150 + 30 white * 765 = 4800 + 3600 + 22950; black adds nothing. */
  if (brightness() != 31350L)
    return 3;
  /* One write shows in all 24 red pixels, adding 24 * 10 = 240 to the sum. */
  palette[1].g = 10;
  if (brightness() != 31590L)
    return 4;
  if (picture[0] != &palette[2] || picture[0]->g != 150)
    return 5;
  if (background->r != 0 || background != picture[3])
    return 6;
  return 0;
}
