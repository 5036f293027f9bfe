/* Event handlers kept in a file-level table of a banked handler type: a banked cursor walks the
   table to install and find them, stops at the table's end, and is kept and compared after
   banked data was read in between. */
typedef banked int (*handler)(int);

banked int log[4];
banked int *logp;
int calls;

banked int on_key(int v) { calls++; return v + 1; }
banked int on_tick(int v) { calls++; return v * 3; }
int on_idle(int v) { calls++; return 0; }

handler events[4];
static handler spare[2];

int logged(void)
{
    banked int *p = &log[1];
    return p == logp;
}

int install(banked handler *t, handler h)
{
    *t = h;
    return logged();
}

int count_until(banked handler *stop)
{
    banked handler *c;
    int n = 0;
    for (c = events; c != stop; c++) n++;
    return n;
}

int main()
{
    banked handler *c;
    banked handler *mark;
    int n = 0;

    logp = &log[0];
    for (c = events; c < events + 4; c++) {
        logged();
        *c = on_idle;
    }
    install(events + 1, on_key);
    install(&events[2], on_tick);
    if (events[1](4) != 5 || events[2](4) != 12 || events[3](4) != 0) return 1;
    mark = &events[2];
    logged();
    if (mark != events + 2) return 2;
    if (count_until(mark) != 2) return 3;
    for (c = events; c < events + 4; c++) {
        logged();
        if ((*c)(1) == 2) n++;
    }
    if (n != 1) return 4;
    c = n ? spare : events;
    install(c, on_key);
    logged();
    if (c != &spare[0] || spare[0](6) != 7) return 5;
    c = spare + 1;
    *c = on_tick;
    logged();
    if (c - spare != 1 || spare[1](2) != 6) return 6;
    if (calls != 9) return 7;
    return 0;
}
