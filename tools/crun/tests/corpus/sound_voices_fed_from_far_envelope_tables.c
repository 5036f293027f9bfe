/* a three-voice sound driver: the chip's registers are a structure in common memory that each
   voice reaches through a near pointer, and each voice steps through an attack-decay envelope
   kept in a far table; one tick updates every voice and the test reads back the registers */
#define VOICES 3
#define STEPS 6

struct voice_regs { unsigned char freq_lo, freq_hi, volume, control; };
struct sound_chip { struct voice_regs v[VOICES]; unsigned char master; };

struct voice {
    near struct voice_regs *regs;
    far unsigned char *env;
    /* Index of the next envelope entry to play, from 0 to STEPS; STEPS means the envelope is used
       up. */
    unsigned char step;
    unsigned char active;
};

near struct sound_chip chip;
far unsigned char envelopes[2][STEPS];
struct voice voices[VOICES];

typedef far unsigned char *fenv;

fenv envelope(int shape) { return envelopes[shape]; }

void build_envelopes(void)
{
    int i;
    fenv pluck = envelope(0), swell = envelope(1);
    for (i = 0; i < STEPS; i++) {
        /* Gives 15, 12, 9, 6, 3, 0; a seventh step would go below zero and wrap to a large
           unsigned value. */
        pluck[i] = (unsigned char)(15 - i * 3);
        /* Rises 0, 5, 10, then falls 15, 13, 11, so this shape ends while still audible. */
        swell[i] = (unsigned char)(i < 3 ? i * 5 : 15 - (i - 3) * 2);
    }
}

/* Leaves the volume register alone; the next tick writes the first envelope level. */
void start(struct voice *v, int n, unsigned freq, int shape)
{
    v->regs = &chip.v[n];
    v->env = envelope(shape);
    v->step = 0;
    v->active = 1;
    v->regs->freq_lo = (unsigned char)(freq & 0xFF);
    v->regs->freq_hi = (unsigned char)(freq >> 8);
    v->regs->control = 0x11;
}

void set_volume(near struct voice_regs *r, unsigned char vol)
{
    /* Multiplying first keeps the fraction: level 9 at master 5 gives 45 / 15 = 3, while 5 / 15
       alone would be 0. */
    r->volume = (unsigned char)(vol * chip.master / 15);
}

int tick(void)
{
    struct voice *v;
    int sounding = 0;
    for (v = voices; v < voices + VOICES; v++) {
        if (!v->active) continue;
        /* Tested before the envelope is read, so entry STEPS is never fetched; the voice is
           silenced one tick after its last level and not counted then. */
        if (v->step == STEPS) {
            /* Clears only bit 0, turning 0x11 into 0x10. */
            v->regs->control &= 0xFE;
            v->regs->volume = 0;
            v->active = 0;
            continue;
        }
        set_volume(v->regs, v->env[v->step++]);
        sounding++;
    }
    return sounding;
}

unsigned freq_of(near struct voice_regs *r) { return r->freq_lo | (unsigned)r->freq_hi << 8; }

int main()
{
    int t, n;

    chip.master = 15;
    build_envelopes();
    if (envelopes[0][5] != 0 || envelopes[1][2] != 10 || envelopes[1][5] != 11) return 1;
    start(&voices[0], 0, 0x1234, 0);
    start(&voices[2], 2, 0x0456, 1);
    if (freq_of(&chip.v[0]) != 0x1234 || freq_of(voices[2].regs) != 0x456) return 2;
    if (tick() != 2 || chip.v[0].volume != 15 || chip.v[2].volume != 0) return 3;
    tick();
    if (chip.v[0].volume != 12 || chip.v[2].volume != 5 || chip.v[1].volume != 0) return 4;
    chip.master = 5;
    tick();
    if (chip.v[0].volume != 3 || chip.v[2].volume != 3) return 5;
    chip.master = 15;
    /* Three ticks are already spent, so levels 3 to 5 sound and the fourth call returns 0, leaving
       t at 3. */
    for (t = 0, n = 0; t < 10 && (n = tick()) > 0; t++)
        ;
    if (t != 3 || n != 0) return 6;
    if (voices[0].active || chip.v[0].control != 0x10 || chip.v[2].volume != 0) return 7;
    if (voices[2].env != envelopes[1] || voices[2].step != STEPS) return 8;
    if (voices[0].regs + 2 != voices[2].regs) return 9;
    return 0;
}
