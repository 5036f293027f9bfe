/* a tune player: the note periods are a constant table, the tune is kept in a section with the
   bank attribute, the three voices' state in a page-zero section and the mixer's work in a plain
   section; pointers to the voices, to the tune and to the constant periods are passed, returned,
   kept in the voice records and compared */
.sname user_section_3 mixwork
.sname user_section_4 tunebank,BANK
.sname user_section_5 voicezp,PAGE0

const unsigned int periods[12] = {
    478, 451, 426, 402, 379, 358, 338, 319, 301, 284, 268, 253
};
const char note_names[] = "CcDdEFfGgAaB";

struct voice {
    const unsigned int *period;
    unsigned char octave;
    unsigned char left;
};

user_4 unsigned char tune[12] = { 0, 4, 7, 12, 16, 19, 24, 19, 16, 12, 7, 255 };
user_5 struct voice voices[3];
user_3 unsigned int mixed[4];
user_3 int steps_taken;

const unsigned int *period_of(unsigned char note, unsigned char *octave)
{
    *octave = note / 12;
    return &periods[note % 12];
}

typedef banked unsigned char *tune_step;

tune_step tune_end(tune_step t)
{
    while (*t != 255) t++;
    return t;
}

void start_voice(struct voice *v, unsigned char note, unsigned char length)
{
    unsigned char oct;
    v->period = period_of(note, &oct);
    v->octave = oct;
    v->left = length;
}

unsigned int voice_period(struct voice *v)
{
    return *v->period >> v->octave;
}

int play(banked unsigned char *t, int slot)
{
    int n = 0;
    struct voice *v = &voices[slot];
    while (*t != 255 && n < 4) {
        start_voice(v, *t++, 2);
        mixed[n] = voice_period(v);
        n++;
        steps_taken++;
    }
    return n;
}

char name_of(const unsigned int *p)
{
    return note_names[p - periods];
}

int main()
{
    banked unsigned char *end;
    unsigned char oct;
    const unsigned int *p;

    end = tune_end(tune);
    if (end - tune != 11 || end != &tune[11]) return 1;
    p = period_of(19, &oct);
    if (*p != 319 || oct != 1 || p != periods + 7) return 2;
    if (name_of(p) != 'G' || name_of(&periods[1]) != 'c') return 3;

    if (play(tune, 0) != 4) return 4;
    if (mixed[0] != 478 || mixed[1] != 379 || mixed[2] != 319 || mixed[3] != 239) return 5;
    if (voices[0].period != &periods[0] || voices[0].octave != 1) return 6;
    if (play(tune + 8, 2) != 3) return 7;
    if (voices[2].period != periods + 7 || name_of(voices[2].period) != 'G') return 8;
    if (mixed[0] != 189 || mixed[2] != 319) return 9;
    if (voices[1].period != 0 || steps_taken != 7) return 10;

    start_voice(&voices[1], 33, 9);
    if (voice_period(&voices[1]) != 71 || voices[1].left != 9) return 11;
    if (voices[1].period == voices[2].period) return 12;
    return 0;
}
