/* Records declared in the banks reached through a table of banked void pointers, each handle
   cast back to a banked record pointer, and a (char *) view of a record copied out of its bank
   through a banked char pointer. */
struct sprite {
  int x, y;
  unsigned char frame;
  char name[5];
};

banked struct sprite sprites[3];
banked void *handles[3];

void place(banked void *h, int x, int y)
{
  banked struct sprite *s = (banked struct sprite *)h;
  s->x = x;
  s->y = y;
}

int main(void)
{
  int i;
  char copy[sizeof(struct sprite)];
  banked char *from;
  banked struct sprite *s;
  for (i = 0; i < 3; i++) {
    handles[i] = &sprites[i];
    sprites[i].frame = (unsigned char)(10 + i);
    sprites[i].name[0] = 'a' + i;
    sprites[i].name[1] = 0;
  }
  place(handles[1], 40, -7);
  if (sprites[1].x != 40 || sprites[1].y != -7) return 1;
  s = (banked struct sprite *)handles[2];
  if (s->frame != 12 || s->name[0] != 'c') return 2;
  from = (banked char *)handles[1];
  for (i = 0; i < (int)sizeof(struct sprite); i++) copy[i] = from[i];
  if (((struct sprite *)copy)->x != 40 || ((struct sprite *)copy)->frame != 11) return 3;
  if ((banked struct sprite *)handles[0] != &sprites[0]) return 4;
  return 0;
}
