/* a message ring: messages are copied whole into slots of a ring that lies in a bank, and taken
   out in order by a dispatcher that picks each one's handler from a table of function pointers
   by its kind; handlers read the message through a banked pointer and may post replies. */
#define SLOTS 6

/* The 12-bit seq wraps, so the 4096th accepted message is stored with 0. */
struct msg {
    unsigned kind : 3;
    unsigned urgent : 1;
    unsigned seq : 12;
    int arg;
    char text[5];
};

typedef banked struct msg *mref;
typedef int (*handler)(mref m);

banked struct msg ring[SLOTS];
int head, tail, count, dropped;
int counter, echoes, sum;
char log[12];
int nlog;

int post(struct msg *m)
{
    static unsigned seq;
    if (count == SLOTS) {
        dropped++;
        return 0;
    }
    ring[tail] = *m;
    /* Only accepted messages are numbered, from 1, so a drop leaves no gap. */
    ring[tail].seq = ++seq;
    tail = (tail + 1) % SLOTS;
    count++;
    return 1;
}

/* Returns the slot itself, not a copy, and frees it at once: if the ring was full, the next post
   overwrites the message still being handled. */
mref next_msg(void)
{
    mref m;
    if (count == 0) return 0;
    m = &ring[head];
    head = head == SLOTS - 1 ? 0 : head + 1;
    count--;
    return m;
}

int on_add(mref m) { sum += m->arg; return 1; }

int on_count(mref m)
{
    counter += m->urgent ? 10 : 1;
    return 2;
}

int on_echo(mref m)
{
    struct msg reply;
    banked char *s = m->text;
    int i;
    /* The whole message is copied before posting because the reply may land in m's own slot. */
    reply = *m;
    reply.kind = 0;
    reply.urgent = 0;
    for (i = 0; s[i] != 0; i++) log[nlog++] = s[i];
    /* Kind 0 routes the reply to on_add, so "hi" later adds its length, 2, to sum. */
    reply.arg = i;
    echoes++;
    return post(&reply) ? 3 : -3;
}

int on_unknown(mref m) { return -(int)m->kind; }

handler table[4] = { on_add, on_count, on_echo, 0 };

handler pick(unsigned kind)
{
    /* A 3-bit kind reaches 7: 4 to 7 miss the table, 3 finds the null entry, and both end in
       on_unknown. */
    handler h = kind < 4 ? table[kind] : 0;
    return h != 0 ? h : on_unknown;
}

int dispatch(int limit)
{
    mref m;
    int done = 0, r, codes = 0;
    /* The limit is tested first, so no message is taken out and then left unhandled. */
    while (done < limit && (m = next_msg()) != 0) {
        r = (*pick(m->kind))(m);
        /* Results become base-4 digits, a negative one counting as 0: 1, 2, 3 give 27. */
        codes = codes * 4 + (r < 0 ? 0 : r);
        done++;
    }
    return codes;
}

int main()
{
    struct msg m;
    int i, codes;
    m.kind = 0; m.urgent = 0; m.arg = 7;
    m.text[0] = 0;
    post(&m);
    m.kind = 1; m.urgent = 1;
    post(&m);
    m.kind = 2; m.text[0] = 'h'; m.text[1] = 'i'; m.text[2] = 0;
    post(&m);
    m.kind = 5; m.arg = -1;
    post(&m);
    m.kind = 1; m.urgent = 0;
    post(&m);
    if (count != 5 || ring[3].seq != 4 || ring[3].kind != 5) return 1;
    codes = dispatch(3);
    if (codes != 1 * 16 + 2 * 4 + 3) return 2;
    if (sum != 7 || counter != 10 || echoes != 1 || nlog != 2 || log[1] != 'i') return 3;
    if (count != 3 || ring[5].arg != 2 || ring[5].kind != 0 || ring[5].seq != 6) return 4;
    if (ring[5].text[0] != 'h' || ring[2].text[1] != 'i') return 5;
    /* Left are kind 5 (0), a plain count (2) and the echo's reply (1). */
    codes = dispatch(10);
    if (codes != 0 * 16 + 2 * 4 + 1) return 6;
    if (sum != 9 || counter != 11) return 7;
    m.kind = 3; m.arg = 1;
    for (i = 0; i < SLOTS + 2; i++) post(&m);
    if (dropped != 2 || count != SLOTS || head != 0 || tail != 0) return 8;
    if (dispatch(SLOTS) != 0 || count != 0) return 9;
    if (pick(3) != on_unknown || pick(1) != on_count || pick(9) != on_unknown) return 10;
    return 0;
}
