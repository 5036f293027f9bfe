/* A generic copy routine over banked void pointers: objects in a bank and objects in common
   memory both reach it, each widened or cast as its kind asks. */
banked unsigned char image[16];
banked int levels[4];
unsigned char scratch[16];
int plain_levels[4];

void copy_bytes(banked void *to, banked void *from, int n)
{
  banked unsigned char *d = (banked unsigned char *)to;
  banked unsigned char *s = (banked unsigned char *)from;
  while (n-- > 0) *d++ = *s++;
}

int main(void)
{
  int i;
  for (i = 0; i < 16; i++) scratch[i] = (unsigned char)(i * 3);
  copy_bytes(image, scratch, 16);
  if (image[5] != 15 || image[15] != 45) return 1;
  for (i = 0; i < 16; i++) scratch[i] = 0;
  copy_bytes(scratch, image, 8);
  if (scratch[7] != 21 || scratch[8] != 0) return 2;
  plain_levels[0] = 300; plain_levels[1] = -2; plain_levels[2] = 7; plain_levels[3] = 0x1234;
  copy_bytes(levels, plain_levels, sizeof plain_levels);
  if (levels[0] != 300 || levels[1] != -2 || levels[3] != 0x1234) return 3;
  copy_bytes((banked void *)&levels[1], (banked void *)&plain_levels[3], sizeof(int));
  if (levels[1] != 0x1234 || levels[2] != 7) return 4;
  copy_bytes(&image[2], &image[10], 2);
  if (image[2] != 30 || image[3] != 33) return 5;
  return 0;
}
