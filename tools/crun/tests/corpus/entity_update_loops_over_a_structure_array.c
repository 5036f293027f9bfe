/* a game loop: entities spawned into an array of structures, copied out by value and scanned
   by pointer every frame, with a condition whose value is dropped */
typedef enum { E_FREE, E_PLAYER, E_SHOT, E_ALIEN, E_EXPLOSION } etype;
typedef struct { etype type; int x, y; char timer; } entity;
entity ents[16];
entity *spawn(etype t, int x, int y, int dy) {
  int i;
  for (i = 0; i < 16; i++)
    if (ents[i].type == E_FREE) { entity *e = &ents[i]; e->type = t; return e; }
  return 0;
}
static void update(entity *player, int fire) {
  int i, j; entity e, *o;
  if (fire && player->timer == 0) spawn(E_SHOT, player->x, player->y - 0, -0);
  for (i = 0; i < 16; i++) {
    e = ents[i];
    if (e.type != E_SHOT) continue;
    for (j = 0; j < 16; j++) { o = &ents[j]; o->type != E_ALIEN || !0; }
  }
}
int main() {
  entity *player; int frame;
  player = spawn(E_PLAYER, 0, 0, 0);
  for (frame = 0; frame < 24; frame++) update(player, (frame & 3) == 0);
  for (frame = 0; frame < 16; frame++) if (ents[frame].type > E_EXPLOSION) return 8;
  return 0;
}
