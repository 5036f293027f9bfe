/* a sprite table: structures holding banked pointers to their frame data, animated and drawn
   into a screen buffer in common memory; the frames are stepped through the member, copied
   into a banked pointer variable and passed to a drawing routine. */
#define W 16
#define H 8
#define FRAME_BYTES 4

typedef banked unsigned char *frame_ptr;

struct sprite {
    int x, y;
    banked unsigned char *frames;
    unsigned char nframes;
    unsigned char cur;
    int hits;
};

banked unsigned char walk_frames[3 * FRAME_BYTES];
banked unsigned char blink_frames[2 * FRAME_BYTES];
unsigned char screen[W * H];
struct sprite sprites[3];

void make_frames(void)
{
    int i;
    for (i = 0; i < 3 * FRAME_BYTES; i++) walk_frames[i] = (unsigned char)(i + 1);
    for (i = 0; i < 2 * FRAME_BYTES; i++) blink_frames[i] = (unsigned char)(0x40 | i);
}

/* draws a 2x2 frame at (x, y), clipped to the screen; returns the pixels drawn */
int draw(banked unsigned char *f, int x, int y)
{
    int dx, dy, n = 0;
    for (dy = 0; dy < 2; dy++) {
        for (dx = 0; dx < 2; dx++) {
            int px = x + dx, py = y + dy;
            unsigned char v = *f++;
            if (px < 0 || px >= W || py < 0 || py >= H) continue;
            if (screen[py * W + px] != 0) sprites[0].hits++;
            screen[py * W + px] = v;
            n++;
        }
    }
    return n;
}

/* the typedef makes the result a banked pointer (the word before a function names the
   function's kind) */
frame_ptr current_frame(struct sprite *s)
{
    return s->frames + s->cur * FRAME_BYTES;
}

void animate(struct sprite *s)
{
    s->cur++;
    if (s->cur >= s->nframes) s->cur = 0;
}

void clear(void)
{
    int i;
    for (i = 0; i < W * H; i++) screen[i] = 0;
}

int main()
{
    int i, t, drawn = 0;
    unsigned sum = 0;
    banked unsigned char *f;
    make_frames();
    sprites[0].x = 0; sprites[0].y = 0; sprites[0].frames = walk_frames; sprites[0].nframes = 3;
    sprites[1].x = 5; sprites[1].y = 3; sprites[1].frames = blink_frames; sprites[1].nframes = 2;
    sprites[2].x = 15; sprites[2].y = 7; sprites[2].frames = walk_frames; sprites[2].nframes = 3;
    for (i = 0; i < 3; i++) {
        sprites[i].cur = 0;
        sprites[i].hits = 0;
    }
    for (t = 0; t < 4; t++) {
        clear();
        for (i = 0; i < 3; i++) {
            f = current_frame(&sprites[i]);
            drawn += draw(f, sprites[i].x, sprites[i].y);
            animate(&sprites[i]);
        }
        sprites[0].x += 2;
        sprites[0].y += 1;
    }
    if (drawn != 4 * (4 + 4 + 1)) return 1;
    /* last frame: sprite 0 at (6,3) cur 0, sprite 1 at (5,3) cur 1, sprite 2 corner cur 0 */
    if (screen[3 * W + 5] != 0x44) return 2;
    if (screen[3 * W + 6] != 0x45) return 3;
    if (screen[7 * W + 15] != 1) return 4;
    for (i = 0; i < W * H; i++) sum += screen[i];
    if (sum != 0x44 + 0x45 + 0x46 + 0x47 + 2 + 4 + 1) return 5;
    if (sprites[0].cur != 1 || sprites[1].cur != 0) return 6;
    if (sprites[0].hits != 3) return 7;
    /* the member stepped in place walks the frame bytes */
    sprites[1].frames = blink_frames;
    sum = 0;
    for (i = 0; i < 2 * FRAME_BYTES; i++) sum += *sprites[1].frames++;
    if (sum != 0x40 * 8 + 28) return 8;
    if (sprites[1].frames != blink_frames + 8) return 9;
    if (sprites[1].x != 5 || sprites[1].nframes != 2) return 10;
    return 0;
}
