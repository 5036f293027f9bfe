/* a particle effect: sparks and smoke live in pools in a bank; each kind has a near record with
   its gravity, its update function and its counters; particles move in 10.6 fixed point until they
   leave the screen or their life runs out, and each frame counts the survivors. */
#define NSPARK 12
#define NSMOKE 8

struct particle {
    /* All four are in units of 1/64 pixel, and the screen limits 160 * 64 = 10240 and 200 * 64 =
       12800 fit a 16-bit int. */
    int x, y, dx, dy;
    unsigned char life;
    unsigned char alive;
};

/* The tag has to be known at file level before stepper names it, or the parameter's struct would
   be a separate type local to that prototype. */
struct kind;
typedef void (*stepper)(banked struct particle *, near struct kind *);

struct kind {
    int gravity;
    stepper step;
    int born;
    int died;
};

struct pool {
    banked struct particle *first;
    int size;
    near struct kind *kind;
};

banked struct particle sparks[NSPARK];
banked struct particle smoke[NSMOKE];
near struct kind kinds[2];
struct pool pools[2];

/* Reached only for particles still alive, so died goes up once per particle. */
void retire(banked struct particle *p, near struct kind *k)
{
    p->alive = 0;
    k->died++;
}

void spark_step(banked struct particle *p, near struct kind *k)
{
    p->dy += k->gravity;
    p->x += p->dx;
    p->y += p->dy;
    if (p->y >= 200 * 64 || p->x < 0 || p->x >= 160 * 64) retire(p, k);
}

void smoke_step(banked struct particle *p, near struct kind *k)
{
    p->dy += k->gravity;
    p->y += p->dy;
    /* frame has already lowered life; its bit 2 flips every four frames, so smoke sways a pixel at
       a time. */
    p->x += (p->life & 4) ? 64 : -64;
    if (p->y < 0) retire(p, k);
}

void emit(struct pool *pl, int x, int y, int seed)
{
    int i;
    banked struct particle *p;
    for (i = 0, p = pl->first; i < pl->size; i++, p++) {
        p->x = x * 64;
        p->y = y * 64;
        p->dx = (i - pl->size / 2) * 96 + seed;
        /* Four launch speeds repeat: i % 4 == 3 gives -384 - 256 = -640, ten pixels up per frame. */
        p->dy = -(i % 4) * 128 - 256;
        p->life = 20 + i;
        p->alive = 1;
        pl->kind->born++;
    }
}

int frame(void)
{
    int n, i, alive = 0;
    banked struct particle *p;
    for (n = 0; n < 2; n++) {
        p = pools[n].first;
        for (i = 0; i < pools[n].size; i++, p++) {
            if (!p->alive) continue;
            /* Life is spent before the step, so a particle with life 20 moves at most 19 times. */
            if (--p->life == 0) { retire(p, pools[n].kind); continue; }
            pools[n].kind->step(p, pools[n].kind);
            /* Read after the step, which may have retired p; one that just left the screen adds 0. */
            alive += p->alive;
        }
    }
    return alive;
}

int main(void)
{
    int f, alive, trace[40];
    kinds[0].gravity = 24;  kinds[0].step = spark_step;
    kinds[1].gravity = 8;   kinds[1].step = smoke_step;
    pools[0].first = sparks; pools[0].size = NSPARK; pools[0].kind = &kinds[0];
    pools[1].first = smoke;  pools[1].size = NSMOKE; pools[1].kind = &kinds[1];
    emit(&pools[0], 80, 150, 5);
    emit(&pools[1], 80, 40, 0);
    /* The longest life is 31, for spark 11, so 40 frames outlast every particle. */
    for (f = 0; f < 40; f++) trace[f] = frame();
    alive = trace[39];
    if (kinds[0].born != NSPARK || kinds[1].born != NSMOKE) return 1;
    if (kinds[0].died + kinds[1].died + alive != NSPARK + NSMOKE) return 2;
    if (trace[0] != 20 || trace[10] != 11 || trace[24] != 3 || alive != 0) return 3;
    if (kinds[1].died != NSMOKE || kinds[0].died != NSPARK) return 4;
    /* smoke[3] starts at y 2560; its fifth step takes it from 80 to -520, where it stays because
       retired particles are skipped. */
    if (smoke[3].y >= 0 || smoke[3].alive) return 5;
    for (f = 1; f < 40; f++) if (trace[f] > trace[f - 1]) return 6;
    return 0;
}
