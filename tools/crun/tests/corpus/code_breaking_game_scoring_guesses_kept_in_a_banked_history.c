/* a code-breaking game: a secret of four pegs in four colours, guesses and their scores kept in
   a banked history of records copied whole; a solver keeps the codes still possible in a banked
   bit table and picks the first one consistent with every scored guess. */
#define PEGS 4
#define COLOURS 4
#define CODES 256

struct score { char black, white; };

struct turn {
    unsigned char guess[PEGS];
    struct score got;
};

typedef banked struct turn *tref;

banked struct turn history[12];
banked unsigned char ruled_out[CODES / 8 + 1];

void mark(unsigned char *secret, unsigned char *guess, struct score *out)
{
    struct score s;
    int i, sc[COLOURS], gc[COLOURS];
    s.black = s.white = 0;
    for (i = 0; i < COLOURS; i++) sc[i] = gc[i] = 0;
    for (i = 0; i < PEGS; i++) {
        if (secret[i] == guess[i]) s.black++;
        else {
            sc[secret[i]]++;
            gc[guess[i]]++;
        }
    }
    for (i = 0; i < COLOURS; i++) s.white += (char)(sc[i] < gc[i] ? sc[i] : gc[i]);
    *out = s;
}

void decode(int code, unsigned char *pegs)
{
    int i;
    for (i = PEGS - 1; i >= 0; i--) {
        pegs[i] = (unsigned char)(code % COLOURS);
        code /= COLOURS;
    }
}

/* the first code agreeing with every turn so far, ruling out those that do not */
int next_guess(tref past, int turns)
{
    unsigned char cand[PEGS], old[PEGS];
    int code, t, i;
    for (code = 0; code < CODES; code++) {
        if (ruled_out[code >> 3] & (1 << (code & 7))) continue;
        decode(code, cand);
        for (t = 0; t < turns; t++) {
            struct turn seen;
            struct score s;
            seen = past[t];
            for (i = 0; i < PEGS; i++) old[i] = seen.guess[i];
            mark(cand, old, &s);
            if (s.black != seen.got.black || s.white != seen.got.white) break;
        }
        if (t == turns) return code;
        ruled_out[code >> 3] |= (unsigned char)(1 << (code & 7));
    }
    return -1;
}

int play(int secret_code)
{
    unsigned char secret[PEGS];
    struct turn now;
    int turns = 0, code, i;
    for (i = 0; i <= CODES / 8; i++) ruled_out[i] = 0;
    decode(secret_code, secret);
    do {
        code = next_guess(history, turns);
        if (code < 0) return -1;
        decode(code, now.guess);
        mark(secret, now.guess, &now.got);
        history[turns++] = now;
    } while (now.got.black != PEGS && turns < 12);
    return turns;
}

int main(void)
{
    unsigned char a[PEGS], b[PEGS];
    struct score s;
    int turns;
    decode(0 * 64 + 1 * 16 + 2 * 4 + 3, a);
    decode(3 * 64 + 1 * 16 + 0 * 4 + 2, b);
    mark(a, b, &s);
    if (s.black != 1 || s.white != 3) return 1;
    turns = play(3 * 64 + 2 * 16 + 1 * 4 + 2);
    if (turns != 5) return 2;
    if (history[turns - 1].got.black != 4 || history[turns - 1].guess[0] != 3) return 3;
    if (history[0].got.black + history[0].got.white != 0) return 4;
    if (play(0) != 1 || play(CODES - 1) < 2) return 5;
    return 0;
}
