/* a poker table: a deck of 52 cards lies in a bank and is shuffled by a linear congruential
   generator; each hand is a local table of five banked card pointers, sorted by rank and scored
   into a long key (category, then ranks) so that the best of several hands is the largest key. */
struct card { unsigned char rank; unsigned char suit; };     /* rank 2..14 */

typedef banked struct card *card_ref;

enum { HIGH, PAIR, TWO_PAIRS, THREE, STRAIGHT, FLUSH, FULL_HOUSE, FOUR, STRAIGHT_FLUSH };

banked struct card deck[52];
unsigned long seed;

unsigned rnd(unsigned n)
{
    seed = (seed * 1103515245UL + 12345UL) & 0x7FFFFFFFUL;
    return (unsigned)((seed >> 16) % n);
}

void shuffle(void)
{
    int i, j;
    struct card t;
    for (i = 0; i < 52; i++) { deck[i].rank = i % 13 + 2; deck[i].suit = i / 13; }
    for (i = 51; i > 0; i--) {
        j = rnd(i + 1);
        t = deck[i]; deck[i] = deck[j]; deck[j] = t;
    }
}

void sort_hand(card_ref *h)
{
    int i, j;
    card_ref t;
    for (i = 1; i < 5; i++)
        for (j = i; j > 0 && h[j - 1]->rank < h[j]->rank; j--) {
            t = h[j]; h[j] = h[j - 1]; h[j - 1] = t;
        }
}

/* the ranks in order of count then rank go into the key below the category */
long score(card_ref *h)
{
    int counts[15], i, j, flush = 1, straight = 1, cat;
    int order[5], n = 0, best;
    long key;
    sort_hand(h);
    for (i = 0; i < 15; i++) counts[i] = 0;
    for (i = 0; i < 5; i++) {
        counts[h[i]->rank]++;
        if (h[i]->suit != h[0]->suit) flush = 0;
        if (i && h[i]->rank != h[i - 1]->rank - 1) straight = 0;
    }
    for (j = 4; j >= 1; j--)
        for (i = 14; i >= 2; i--)
            if (counts[i] == j) order[n++] = i;
    best = counts[order[0]];
    if (straight && flush) cat = STRAIGHT_FLUSH;
    else if (best == 4) cat = FOUR;
    else if (best == 3 && counts[order[1]] == 2) cat = FULL_HOUSE;
    else if (flush) cat = FLUSH;
    else if (straight) cat = STRAIGHT;
    else if (best == 3) cat = THREE;
    else if (best == 2 && counts[order[1]] == 2) cat = TWO_PAIRS;
    else if (best == 2) cat = PAIR;
    else cat = HIGH;
    key = cat;
    for (i = 0; i < 5; i++) key = key * 16 + (i < n ? order[i] : 0);
    return key;
}

void set_hand(card_ref *h, banked struct card *spare, char *text)
{
    int i;
    for (i = 0; i < 5; i++, text += 2) {
        spare[i].rank = text[0] == 'A' ? 14 : text[0] == 'K' ? 13 : text[0] == 'Q' ? 12 :
                        text[0] == 'J' ? 11 : text[0] == 'T' ? 10 : text[0] - '0';
        spare[i].suit = text[1];
        h[i] = &spare[i];
    }
}

banked struct card spare[5];

int main(void)
{
    card_ref hand[5];
    long keys[6], best = -1;
    int i, p, winner = -1, categories[9];
    set_hand(hand, spare, "AhKhQhJhTh");
    if (score(hand) >> 20 != STRAIGHT_FLUSH) return 1;
    set_hand(hand, spare, "3c3d9s3h9d");
    if (score(hand) != (((((long)FULL_HOUSE * 16 + 3) * 16 + 9) * 16) * 16) * 16) return 2;
    set_hand(hand, spare, "2c5d2s5h7d");
    if (score(hand) >> 20 != TWO_PAIRS || hand[0]->rank != 7) return 3;
    seed = 2024;
    shuffle();
    for (i = 0; i < 9; i++) categories[i] = 0;
    for (p = 0; p < 6; p++) {
        for (i = 0; i < 5; i++) hand[i] = &deck[p * 5 + i];
        keys[p] = score(hand);
        categories[(int)(keys[p] >> 20)]++;
        if (keys[p] > best) { best = keys[p]; winner = p; }
    }
    if (winner != 1 || best != 0x5DA842L) return 4;
    if (categories[HIGH] + categories[PAIR] != 5) return 5;
    for (i = 0, p = 0; i < 52; i++) p += deck[i].rank;
    if (p != 4 * (2 + 14) * 13 / 2) return 6;
    return 0;
}
