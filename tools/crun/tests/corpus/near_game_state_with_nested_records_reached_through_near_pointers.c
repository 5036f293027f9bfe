/* a game keeps its state in a near structure with nested records (the player, a table of
   enemies); the update functions take a near pointer to the state and hand the nested
   records, their members and their arrays to near pointers */
struct point { short x, y; };
struct actor {
    char name[6];
    struct point at;
    unsigned char hits;
};
struct game {
    struct actor player;
    struct actor enemies[2];
    long score;
};

near struct game state;

static void place(near struct point *p, short x, short y)
{
    p->x = x;
    p->y = y;
}

static void name(near char *d, const char *s)
{
    while ((*d++ = *s++) != 0)
        ;
}

static void hit(near unsigned char *h, near long *score)
{
    ++*h;
    *score += 150;
}

static void setup(near struct game *g)
{
    near struct actor *a = &g->player;
    name(g->player.name, "hero");
    place(&g->player.at, 3, 4);
    name(a->name + 4, "!");
    name(g->enemies[1].name, "orc");
    place(&g->enemies[1].at, -2, 9);
}

int main()
{
    near struct game *g = &state;
    near short *px;
    near char *n;
    setup(g);
    if (state.player.name[4] != '!' || state.player.at.y != 4) return 1;
    if (state.enemies[1].at.x != -2 || state.enemies[1].name[2] != 'c') return 2;
    hit(&g->player.hits, &g->score);
    hit(&g[0].enemies[1].hits, &g->score);
    if (state.player.hits != 1 || state.enemies[1].hits != 1 || state.score != 300L) return 3;
    px = &g->player.at.x;
    *px += 10;
    if (state.player.at.x != 13) return 4;
    n = g->player.name;
    if (n[1] != 'e' || n - state.player.name != 0) return 5;
    if (sizeof(&g->player.at) != sizeof(near struct point *)) return 6;
    return 0;
}
