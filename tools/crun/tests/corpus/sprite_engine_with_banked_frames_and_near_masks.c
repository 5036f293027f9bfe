/* a sprite engine: each sprite's frames lie in a bank and its collision mask in near memory;
   the sprite record keeps both kinds of pointer beside bit fields for its state; sprites are
   moved, animated, drawn into a screen in common memory and tested for overlap by masks. */
#define W 16
#define H 6
#define FRAME 4

struct sprite {
    banked unsigned char *frames;
    near unsigned char *mask;
    unsigned x : 5;
    unsigned y : 3;
    unsigned frame : 2;
    unsigned nframes : 2;
    unsigned visible : 1;
    unsigned flip : 1;
    signed char dx;
};

banked unsigned char art[3][FRAME * 2];
near unsigned char masks[2][2];
unsigned char screen[H][W];
struct sprite sprites[2];

void clear(void)
{
    int r, c;
    for (r = 0; r < H; r++)
        for (c = 0; c < W; c++) screen[r][c] = '.';
}

/* a frame is 2 rows of 2 cells; a cell of 0 is transparent */
void draw(struct sprite *s)
{
    banked unsigned char *f = s->frames + s->frame * FRAME;
    int r, c;
    if (!s->visible) return;
    for (r = 0; r < 2; r++)
        for (c = 0; c < 2; c++) {
            unsigned char v = f[r * 2 + (s->flip ? 1 - c : c)];
            if (v != 0 && s->y + r < H && s->x + c < W) screen[s->y + r][s->x + c] = v;
        }
}

void step(struct sprite *s)
{
    int nx = s->x + s->dx;
    if (nx < 0 || nx > W - 2) {
        s->dx = -s->dx;
        s->flip = !s->flip;
        nx = s->x + s->dx;
    }
    s->x = nx;
    s->frame = s->frame + 1 == s->nframes ? 0 : s->frame + 1;
}

/* two sprites collide where a set bit of one mask row meets one of the other */
int collide(struct sprite *a, struct sprite *b)
{
    int r, dx = b->x - a->x, dy = b->y - a->y;
    near unsigned char *ma = a->mask, *mb = b->mask;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return 0;
    for (r = 0; r < 2; r++) {
        int rb = r - dy;
        unsigned char row;
        if (rb < 0 || rb > 1) continue;
        row = dx >= 0 ? mb[rb] << dx : mb[rb] >> -dx;
        if (ma[r] & row & 3) return 1;
    }
    return 0;
}

int count(unsigned char v)
{
    int r, c, n = 0;
    for (r = 0; r < H; r++)
        for (c = 0; c < W; c++) n += screen[r][c] == v;
    return n;
}

int main()
{
    int i, t;
    struct sprite *p;
    for (i = 0; i < FRAME * 2; i++) {
        art[0][i] = i % 3 ? 'A' : 0;
        art[1][i] = 'B';
        art[2][i] = i < 4 ? 'C' : 'c';
    }
    masks[0][0] = 2; masks[0][1] = 3;
    masks[1][0] = 3; masks[1][1] = 3;
    sprites[0].frames = art[0];
    sprites[0].mask = masks[0];
    sprites[0].x = 1; sprites[0].y = 2; sprites[0].dx = 3;
    sprites[0].nframes = 2; sprites[0].visible = 1;
    sprites[1].frames = &art[2][0];
    sprites[1].mask = &masks[1][0];
    sprites[1].x = 13; sprites[1].y = 3; sprites[1].dx = -2;
    sprites[1].nframes = 2; sprites[1].visible = 1;
    if (sprites[0].frame != 0 || sprites[1].flip != 0) return 1;
    clear();
    for (p = sprites; p < sprites + 2; p++) draw(p);
    if (screen[2][1] != '.' || screen[2][2] != 'A' || screen[3][1] != 'A' || count('A') != 2) return 2;
    if (count('C') != 4) return 3;
    for (t = 0; t < 3; t++) {
        step(&sprites[0]);
        step(&sprites[1]);
    }
    if (sprites[0].x != 10 || sprites[1].x != 7 || sprites[0].frame != 1) return 4;
    clear();
    draw(&sprites[0]);
    draw(&sprites[1]);
    if (count('c') != 4 || screen[2][10] != 'A' || screen[3][11] != 'A' || screen[3][10] != '.') return 5;
    if (collide(&sprites[0], &sprites[1])) return 6;
    step(&sprites[0]);
    step(&sprites[1]);
    if (sprites[0].x != 13 || sprites[1].x != 5) return 7;
    sprites[1].x = 12;
    if (!collide(&sprites[0], &sprites[1]) || !collide(&sprites[1], &sprites[0])) return 8;
    step(&sprites[0]);
    if (sprites[0].x != 10 || !sprites[0].flip || sprites[0].dx != -3) return 9;
    clear();
    draw(&sprites[0]);
    if (screen[2][11] != 'A' || screen[2][10] != 'A' || screen[3][10] != 'A' || screen[3][11] != '.') return 10;
    return 0;
}
