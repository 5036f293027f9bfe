/* Callbacks kept in single variables of a banked handler type (at file level, written out with
   the word before the type and behind the star) are installed and called through pointers to
   the variables: plain ones, banked ones, a file-level pointer set to one, and parameters,
   after banked data was read in between. */
typedef banked int (*handler)(int);

banked int journal[3];
banked int *journalp;

banked int twice(int v) { return v + v; }
int inc(int v) { return v + 1; }
int dec(int v) { return v - 1; }

handler on_key;
handler on_tick = inc;
banked int (*on_idle)(int);
int (* banked on_quit)(int);
handler *current = &on_key;

int noted(void)
{
    banked int *p = &journal[1];
    return p == journalp;
}

void install(handler *slot, handler h)
{
    noted();
    *slot = h;
}

int run(banked handler *slot, int v)
{
    noted();
    return (*slot)(v);
}

int run_plain(handler *slot, int v)
{
    noted();
    return (*slot)(v);
}

int main()
{
    handler *hp;
    banked handler *bp;

    journalp = &journal[0];
    install(&on_key, twice);
    if (on_key(4) != 8) return 1;
    if ((*current)(5) != 10) return 2;
    if (run(&on_key, 6) != 12 || run_plain(&on_tick, 6) != 7) return 3;
    hp = &on_idle;
    install(hp, dec);
    noted();
    if (on_idle(3) != 2 || (*hp)(3) != 2) return 4;
    bp = &on_quit;
    *bp = on_tick;
    noted();
    if (on_quit(9) != 10 || run(bp, 1) != 2) return 5;
    bp = on_key(1) == 2 ? &on_key : &on_tick;
    noted();
    if (bp != &on_key || (*bp)(7) != 14) return 6;
    current = &on_quit;
    install(current, 0);
    if (on_quit != 0) return 7;
    on_quit = on_key;
    if (on_quit != on_key || run_plain(current, 2) != 4) return 8;
    return 0;
}
