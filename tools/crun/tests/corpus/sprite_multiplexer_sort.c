/* a sprite table sorted by Y every frame (insertion sort of an index array of unsigned
   chars), then grouped into hardware slots; positions move with signed char velocities */
#define NSPR 12
#define SLOTS 4

struct sprite {
    unsigned char x, y;
    signed char dx, dy;
    unsigned char colour;
};

struct sprite spr[NSPR];
unsigned char order[NSPR];
unsigned char slot_of[NSPR];
unsigned char last_y[SLOTS];

void move_all()
{
    struct sprite *s;
    for (s = spr; s < spr + NSPR; s++) {
        s->x += s->dx;
        s->y += s->dy;
        if (s->y < 30 || s->y > 220)
            s->dy = -s->dy;
    }
}

void sort_by_y()
{
    unsigned char i, j, t;
    for (i = 1; i < NSPR; i++) {
        t = order[i];
        for (j = i; j > 0 && spr[order[j - 1]].y > spr[t].y; j--)
            order[j] = order[j - 1];
        order[j] = t;
    }
}

/* a slot may be reused 21 lines below the sprite that last used it; returns sprites dropped */
int assign_slots()
{
    unsigned char k, s, y, best;
    int dropped = 0;

    for (s = 0; s < SLOTS; s++)
        last_y[s] = 0;
    for (k = 0; k < NSPR; k++) {
        y = spr[order[k]].y;
        best = 255;
        for (s = 0; s < SLOTS; s++)
            if (last_y[s] == 0 || (unsigned)y - last_y[s] >= 21) {
                best = s;
                break;
            }
        slot_of[order[k]] = best;
        if (best == 255)
            dropped++;
        else
            last_y[best] = y;
    }
    return dropped;
}

int main()
{
    unsigned char i;
    int frame, dropped;

    /* an int index: unsigned char * 37 would stay a char in this dialect */
    for (frame = 0; frame < NSPR; frame++) {
        i = frame;
        order[i] = i;
        spr[i].x = frame * 20;
        spr[i].y = 40 + (frame * 37) % 170;
        spr[i].dx = (i & 1) ? -3 : 2;
        spr[i].dy = (i % 3) - 1;
        spr[i].colour = i;
    }
    sort_by_y();
    for (i = 1; i < NSPR; i++)
        if (spr[order[i - 1]].y > spr[order[i]].y) return 1;
    if (spr[order[0]].y != 40 || spr[order[NSPR - 1]].y != 203) return 2;
    dropped = assign_slots();
    if (dropped != 0) return 3;
    for (frame = 0; frame < 100; frame++) {
        move_all();
        sort_by_y();
    }
    for (i = 1; i < NSPR; i++)
        if (spr[order[i - 1]].y > spr[order[i]].y) return 4;
    if (spr[1].x != (unsigned char)(20 - 300) || spr[2].x != (unsigned char)(40 + 200)) return 5;
    for (i = 0; i < NSPR; i++)
        if (spr[i].y < 29 || spr[i].y > 221) return 6;
    return 0;
}
