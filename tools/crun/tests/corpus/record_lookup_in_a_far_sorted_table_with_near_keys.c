/* a parts catalogue: the sorted part records lie in a bank, the key being looked up and the
   result's copy are kept near; a binary search returns a far pointer to the record, and an
   insert shifts the far table to keep it sorted */
#define MAXPARTS 12

struct part { char code[6]; int stock; int price; };

typedef far struct part *fpart;
typedef near char *nkey;

far struct part parts[MAXPARTS];
int nparts;
near char key[6];
near struct part found;

/* Orders like strcmp over the first five characters: negative when the key sorts first, 0 when
   equal, positive otherwise. */
int key_cmp(nkey k, far char *code)
{
    int i;
    for (i = 0; i < 5; i++) {
        if (k[i] != code[i]) return k[i] < code[i] ? -1 : 1;
        /* The characters are equal here, so a zero means both codes end together. */
        if (!k[i]) return 0;
    }
    return 0;
}

/* Longer names are cut to five characters, which leaves the sixth byte of key for the terminator. */
void set_key(nkey k, const char *s)
{
    int i = 0;
    while (s[i] && i < 5) { k[i] = s[i]; i++; }
    k[i] = 0;
}

/* Relies on the order insert keeps in the first nparts records; gives a null pointer when the code
   is absent or the table is empty. */
fpart lookup(nkey k)
{
    int lo = 0, hi = nparts - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = key_cmp(k, parts[mid].code);
        if (c == 0) return &parts[mid];
        if (c < 0) hi = mid - 1; else lo = mid + 1;
    }
    return 0;
}

/* Returns the index where the record went, or -1 with the table unchanged when it is full. */
int insert(nkey k, int stock, int price)
{
    int i = nparts, j;
    if (nparts == MAXPARTS) return -1;
    /* Shifting runs from the end down, so each record is copied before its place is overwritten.
       An equal code stops the shift, so a duplicate goes in after the one already there. */
    while (i > 0 && key_cmp(k, parts[i - 1].code) < 0) {
        parts[i] = parts[i - 1];
        i--;
    }
    for (j = 0; j < 6; j++) parts[i].code[j] = k[j];
    parts[i].stock = stock;
    parts[i].price = price;
    nparts++;
    return i;
}

/* The copy is made member by member, so later changes to the far record don't show in dst. */
void fetch(near struct part *dst, fpart src)
{
    int j;
    for (j = 0; j < 6; j++) dst->code[j] = src->code[j];
    dst->stock = src->stock;
    dst->price = src->price;
}

long stock_value(void)
{
    fpart p;
    long v = 0;
    /* The cast comes before the product, so the multiplication is done in long and not in int. */
    for (p = parts; p < parts + nparts; p++) v += (long)p->stock * p->price;
    return v;
}

int main()
{
    static const char *codes[] = { "M3", "BOLT", "NUT", "AXLE", "CAM", "GEAR", "PIN" };
    int i;
    fpart p;

    for (i = 0; i < 7; i++) {
        set_key(key, codes[i]);
        if (insert(key, 10 * (i + 1), 3 + i) < 0) return 1;
    }
    if (nparts != 7) return 2;
    if (parts[0].code[0] != 'A' || parts[6].code[0] != 'P' || parts[3].code[0] != 'G') return 3;
    for (i = 1; i < nparts; i++)
        if (parts[i - 1].code[0] > parts[i].code[0]) return 4;
    set_key(key, "GEAR");
    p = lookup(key);
    if (!p || p->stock != 60 || p - parts != 3) return 5;
    /* NUT is only a prefix of this key: at index 3 'S' meets the terminator and compares greater,
       so nothing is found. */
    set_key(key, "NUTS");
    if (lookup(key) != 0) return 6;
    set_key(key, "CAM");
    p = lookup(key);
    if (!p) return 7;
    /* The write goes through the far pointer into the table itself: CAM drops from 50 to 45, and
       the sum checked below counts 45. */
    p->stock -= 5;
    fetch(&found, p);
    if (found.stock != 45 || found.price != 7 || found.code[2] != 'M') return 8;
    if (stock_value() != 10L*3 + 20*4 + 30*5 + 40*6 + 45*7 + 60*8 + 70*9) return 9;
    /* AAAA sorts before AXLE, so all seven records move up and the new one takes index 0. */
    set_key(key, "AAAA");
    if (insert(key, 1, 1) != 0 || parts[1].code[0] != 'A' || parts[1].code[1] != 'X') return 10;
    if (lookup(key) != parts) return 11;
    return 0;
}
