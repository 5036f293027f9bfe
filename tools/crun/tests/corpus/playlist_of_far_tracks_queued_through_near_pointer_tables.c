/* a music player's queue: the track records lie far, in a bank; the queue is a near structure
   holding a table of far pointers to them, walked through near pointers to its slots (two
   bytes under every model, over three-byte pointers), and tracks are handed to the routines
   as far parameters. Tracks are queued, played, moved up and shuffled by a seed. */
struct track {
    char title[10];
    int seconds;
    int plays;
};

typedef near char *ntext;
typedef far struct track *ftrack;

struct queue_rec {
    ftrack slot[6];
    int n;
};

far struct track shelf[6];
near struct queue_rec q;
near char now_playing[10];

void make(far struct track *t, const char *title, int seconds)
{
    int i;
    for (i = 0; title[i]; i++) t->title[i] = title[i];
    t->title[i] = 0;
    t->seconds = seconds;
    t->plays = 0;
}

/* copies the title into the near line and gives back its end */
ntext show(far struct track *t)
{
    ntext p = now_playing;
    far char *s = t->title;
    while ((*p = *s++) != 0) p++;
    return p;
}

int total(near ftrack *slot, int n)
{
    int sum = 0;
    while (n-- > 0) sum += (*slot++)->seconds;
    return sum;
}

void move_up(ftrack near *slot)
{
    ftrack t = slot[0];
    slot[0] = slot[-1];
    slot[-1] = t;
}

ftrack play(void)
{
    ftrack t = q.slot[0];
    near ftrack *s;
    for (s = q.slot; s < q.slot + q.n - 1; s++) *s = s[1];
    q.n--;
    t->plays++;
    return t;
}

void shuffle(near ftrack *slot, int n, unsigned seed)
{
    ftrack t;
    int i, j;
    for (i = n - 1; i > 0; i--) {
        seed = seed * 75 + 74;
        j = (int)(seed % (unsigned)(i + 1));
        t = slot[i];
        slot[i] = slot[j];
        slot[j] = t;
    }
}

int main()
{
    ftrack t;
    near ftrack *cur;
    ntext end;
    int i, sum;
    make(&shelf[0], "intro", 30);
    make(shelf + 1, "drive", 200);
    make(&shelf[2], "rain", 150);
    make(&shelf[3], "outro", 45);
    for (i = 0; i < 4; i++) q.slot[q.n++] = &shelf[i];
    if (total(q.slot, q.n) != 425 || total(q.slot + 2, 2) != 195) return 1;
    end = show(q.slot[1]);
    if (end - now_playing != 5 || now_playing[0] != 'd' || *end != 0) return 2;
    cur = &q.slot[2];
    move_up(cur);
    if (q.slot[1] != &shelf[2] || q.slot[2] != &shelf[1]) return 3;
    t = play();
    if (t != shelf || t->plays != 1 || q.n != 3 || q.slot[0] != &shelf[2]) return 4;
    end = show(t);
    if (end != now_playing + 5 || now_playing[4] != 'o') return 5;
    q.slot[q.n++] = t;
    shuffle(q.slot, q.n, 7);
    sum = 0;
    for (cur = q.slot; cur < q.slot + q.n; cur++) sum += *cur - shelf + 1;
    if (sum != 10 || total(q.slot, q.n) != 425) return 6;
    for (i = 0; i < 6; i++) {
        t = play();
        q.slot[q.n++] = t;
    }
    for (i = 0, sum = 0; i < 4; i++) sum += shelf[i].plays;
    if (sum != 7 || shelf[0].plays < 1) return 7;
    cur = q.slot + 1;
    if (cur[-1] == 0 || cur - q.slot != 1 || *cur == cur[-1]) return 8;
    return 0;
}
