/* an animation system: the animations (frame data and their records) lie in a bank, the
   sprites and their palettes in near memory; a sprite holds a banked pointer to its animation,
   a near pointer to its palette and a near pointer to the next active sprite; each tick steps
   the frames, moves the sprites with a bounce and draws their 2x2 frames into a screen. */
#define W 12
#define H 8

struct anim {
    banked unsigned char *frames;
    unsigned char count;
    unsigned char delay;
};

struct sprite {
    banked struct anim *anim;
    near struct sprite *next;
    near unsigned char *palette;
    unsigned char frame, timer;
    int x, y;
    signed char dx, dy;
};

banked unsigned char frame_data[24];
banked struct anim anims[2];
near struct sprite sprites[3];
near unsigned char palettes[2][4];
near struct sprite *active;
unsigned char screen[H][W];
int overdraw;

void start(near struct sprite *s, banked struct anim *a, near unsigned char *pal, int x, int y, int dx, int dy)
{
    s->anim = a;
    s->palette = pal;
    s->frame = 0;
    s->timer = 0;
    s->x = x;
    s->y = y;
    s->dx = (signed char)dx;
    s->dy = (signed char)dy;
    s->next = active;
    active = s;
}

void draw(near struct sprite *s)
{
    banked unsigned char *f = s->anim->frames + s->frame * 4;
    int k;
    for (k = 0; k < 4; k++) {
        int px = s->x + (k & 1), py = s->y + (k >> 1);
        unsigned char c = s->palette[*f++];
        if (screen[py][px] != 0) overdraw++;
        screen[py][px] = c;
    }
}

void tick(void)
{
    near struct sprite *s;
    int i, j;
    for (i = 0; i < H; i++)
        for (j = 0; j < W; j++) screen[i][j] = 0;
    for (s = active; s != 0; s = s->next) {
        banked struct anim *a = s->anim;
        if (++s->timer >= a->delay) {
            s->timer = 0;
            s->frame = (unsigned char)((s->frame + 1) % a->count);
        }
        s->x += s->dx;
        s->y += s->dy;
        if (s->x < 0 || s->x > W - 2) {
            s->dx = (signed char)-s->dx;
            s->x += 2 * s->dx;
        }
        if (s->y < 0 || s->y > H - 2) {
            s->dy = (signed char)-s->dy;
            s->y += 2 * s->dy;
        }
        draw(s);
    }
}

int main()
{
    int i, n;
    near struct sprite *s;
    for (i = 0; i < 24; i++) frame_data[i] = (unsigned char)(i % 4);
    frame_data[4] = 3;
    anims[0].frames = frame_data;
    anims[0].count = 3;
    anims[0].delay = 2;
    anims[1].frames = &frame_data[12];
    anims[1].count = 2;
    anims[1].delay = 1;
    for (i = 0; i < 4; i++) {
        palettes[0][i] = (unsigned char)(0x10 + i);
        palettes[1][i] = (unsigned char)(0x20 + i);
    }
    start(&sprites[0], &anims[0], palettes[0], 0, 0, 1, 1);
    start(&sprites[1], &anims[1], palettes[1], 9, 5, -1, 0);
    start(&sprites[2], anims, palettes[1], 5, 2, 0, -1);
    if (active != &sprites[2] || sprites[2].next != &sprites[1] || sprites[0].next != 0) return 1;
    for (n = 0, s = active; s; s = s->next) n++;
    if (n != 3) return 2;
    tick();
    /* sprite 2 to (5,1), frame 0; sprite 1 to (8,5), frame 1 at once (delay 1); sprite 0 to
       (1,1), frame 0 */
    if (sprites[2].y != 1 || sprites[1].x != 8 || sprites[1].frame != 1 || sprites[0].timer != 1) return 3;
    if (screen[1][1] != 0x10 || screen[2][2] != 0x13 || screen[5][8] != 0x20 || screen[6][9] != 0x23) return 4;
    if (screen[1][5] != 0x20 || overdraw != 0) return 5;
    tick();
    tick();
    /* sprite 2 bounced off the top: (5,0) then back to (5,1) going down; sprite 0 at (3,3) in
       frame 1, whose first byte was changed to 3 */
    if (sprites[2].dy != 1 || sprites[2].y != 1 || sprites[0].x != 3 || sprites[0].frame != 1) return 6;
    if (screen[3][3] != 0x13 || screen[3][4] != 0x11 || screen[4][4] != 0x13) return 7;
    for (i = 0; i < 6; i++) tick();
    /* nine ticks: sprite 0 bounced off the bottom at (9,3), sprite 1 at the left edge; sprites
       0 and 2 crossed, three pixels drawn over another sprite's */
    if (sprites[0].x != 9 || sprites[0].y != 3 || sprites[0].dy != -1) return 8;
    if (sprites[1].x != 0 || sprites[1].frame != 1 || sprites[0].frame != 1) return 9;
    if (overdraw != 3 || screen[5][0] != 0x20 || screen[4][10] != 0x13) return 10;
    /* a palette changed through a sprite's near pointer shows in the next frame */
    sprites[1].palette[1] = 0x77;
    tick();
    if (palettes[1][1] != 0x77 || sprites[1].x != 1 || sprites[1].dx != 1 || sprites[1].frame != 0) return 11;
    if (screen[5][2] != 0x77 || screen[4][6] != 0x77 || screen[2][11] != 0x11) return 12;
    return 0;
}
