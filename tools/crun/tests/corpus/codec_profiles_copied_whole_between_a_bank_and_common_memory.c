/* a modem keeps its line codecs as profiles of callbacks: the saved ones lie in a bank, the
   active one in common memory and a trial one on the stack; profiles are copied whole both
   ways and through pointers, and each copy encodes and decodes a banked packet. */
struct codec {
    /* Holds five characters and a terminator, so define cuts a longer name: "nibble" is kept as
       "nibbl". */
    char name[6];
    int key;
    unsigned char (*encode)(unsigned char c, int key);
    unsigned char (*decode)(unsigned char c, int key);
    int uses;
};

banked struct codec saved[3];
struct codec active;
banked unsigned char packet[12];

unsigned char xor_enc(unsigned char c, int key) { return c ^ (unsigned char)key; }
unsigned char add_enc(unsigned char c, int key) { return (unsigned char)(c + key); }
unsigned char add_dec(unsigned char c, int key) { return (unsigned char)(c - key); }
/* The shift is done in int and the cast drops what rises above eight bits, so 0x12 becomes 0x121
   and then 0x21. Swapping twice restores the byte, which lets one function serve as both encode
   and decode; key has no effect. */
unsigned char swap_enc(unsigned char c, int key) { return (unsigned char)((c << 4) | (c >> 4)); }

void define(banked struct codec *k, char *name, int key,
            unsigned char (*enc)(unsigned char, int), unsigned char (*dec)(unsigned char, int))
{
    int i = 0;
    while (i < 5 && name[i]) { k->name[i] = name[i]; i++; }
    k->name[i] = 0;
    k->key = key;
    k->encode = enc;
    k->decode = dec;
    k->uses = 0;
}

unsigned run(struct codec *k, banked unsigned char *buf, int n, int back)
{
    unsigned sum = 0;
    int i;
    unsigned char (*f)(unsigned char, int) = back ? k->decode : k->encode;

    for (i = 0; i < n; i++) {
        buf[i] = f(buf[i], k->key);
        /* The sum is taken after the store, so it covers the bytes written: coded ones when
           encoding, restored ones when decoding. */
        sum += buf[i];
    }
    k->uses++;
    return sum;
}

void fill(void)
{
    int i;
    for (i = 0; i < 12; i++) packet[i] = (unsigned char)(i * 21 + 3);
}

int intact(void)
{
    int i;
    for (i = 0; i < 12; i++)
        if (packet[i] != (unsigned char)(i * 21 + 3)) return 0;
    return 1;
}

int round_trip(struct codec *k)
{
    unsigned there, back;
    fill();
    there = run(k, packet, 12, 0);
    back = run(k, packet, 12, 1);
    /* Equal sums are accepted only when one function does both jobs; for the add profile the coded
       and restored sums must differ. */
    return intact() && (there != back || k->encode == k->decode);
}

int main()
{
    struct codec trial;
    banked struct codec *bp;
    struct codec *cp = &active;

    define(&saved[0], "xor", 0x5A, xor_enc, xor_enc);
    define(&saved[1], "add", 40, add_enc, add_dec);
    define(saved + 2, "nibble", 0, swap_enc, swap_enc);
    if (saved[2].name[4] != 'l' || saved[2].name[5] != 0) return 1;

    active = saved[1];
    if (active.encode != add_enc || active.decode != add_dec || active.key != 40) return 2;
    /* run counts once per pass, not per byte, so a round trip adds 2; saved[1] staying at 0 shows
       that the copy has its own fields. */
    if (!round_trip(&active) || active.uses != 2 || saved[1].uses != 0) return 3;
    saved[1] = active;
    if (saved[1].uses != 2 || saved[1].decode != add_dec) return 4;

    trial = saved[0];
    if (!round_trip(&trial) || trial.name[0] != 'x') return 5;
    bp = &saved[2];
    *bp = trial;
    if (saved[2].encode != xor_enc || saved[2].uses != 2 || saved[2].name[2] != 'r') return 6;

    trial = saved[1];
    *cp = trial;
    fill();
    run(cp, packet, 12, 0);
    /* Byte 1 is 24 + 40 = 64, and byte 11 is 234 + 40 = 274, which wraps to 18. */
    if (packet[1] != 64 || packet[11] != (unsigned char)(234 + 40)) return 7;
    active.decode = add_enc;
    /* Adding -40 undoes the earlier +40, since 18 - 40 wraps back to 234. The copy brought uses
       over as 2, and the two runs make it 4. */
    active.key = -40;
    run(&active, packet, 12, 1);
    if (!intact() || active.uses != 4) return 8;
    bp = saved;
    trial = bp[1];
    if (trial.uses != 2 || trial.encode != saved[1].encode) return 9;
    return 0;
}
