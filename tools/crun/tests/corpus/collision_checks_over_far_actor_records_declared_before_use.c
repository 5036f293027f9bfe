/* collision checks for a game's actors: the actor records lie in a bank, and the routines
   that test and resolve overlaps are declared first with far structure pointers (the word
   before the tag in one, after it in another) and defined after main; the pass over all
   pairs is handed a pointer to the resolving routine. */
struct box {
    int x, y, w, h;
};

struct actor {
    struct box at;
    int hits;
    unsigned char alive;
};

int overlap(far struct actor *a, struct actor far *b);
int push_apart(struct actor far *a, struct actor far *b);

far struct actor actors[6];

long all_pairs(struct actor far *list, int n, int (*resolve)(struct actor far *, struct actor far *))
{
    long total = 0;
    int i;
    for (i = 0; i + 1 < n; i++) {
        if (!list[i].alive || !list[i + 1].alive) continue;
        if (overlap(list + i, &list[i + 1])) total += resolve(&list[i], list + i + 1);
    }
    return total;
}

int main()
{
    int i;
    long moved;
    for (i = 0; i < 6; i++) {
        actors[i].at.x = i * 12;
        actors[i].at.y = (i % 2) * 5;
        actors[i].at.w = 16;
        actors[i].at.h = 8;
        actors[i].hits = 0;
        actors[i].alive = 1;
    }
    actors[5].alive = 0;
    if (!overlap(&actors[0], &actors[1]) || overlap(actors, actors + 2)) return 1;
    moved = all_pairs(actors, 6, push_apart);
    if (moved != 4 + 8 + 12 + 16) return 2;
    for (i = 0; i < 4; i++)
        if (overlap(&actors[i], &actors[i + 1])) return 3;
    if (actors[0].hits != 1 || actors[2].hits != 2 || actors[4].hits != 1 || actors[5].hits != 0) return 4;
    if (actors[4].at.x != 64 || actors[5].at.x != 60) return 5;
    return 0;
}

int overlap(struct actor far *a, far struct actor *b)
{
    return a->at.x < b->at.x + b->at.w && b->at.x < a->at.x + a->at.w &&
           a->at.y < b->at.y + b->at.h && b->at.y < a->at.y + a->at.h;
}

/* moves b right until the two no longer overlap; gives the distance */
int push_apart(far struct actor *a, far struct actor *b)
{
    int d = a->at.x + a->at.w - b->at.x;
    if (d <= 0) return 0;
    a->hits++;
    b->hits++;
    b->at.x += d;
    return d;
}
