/* a save-game serializer: the player records lie in a bank; saving copies each record whole into
   a plain work copy and writes its fields byte by byte (low byte first) into a save buffer in
   common memory with a header and a checksum; loading checks the buffer and writes the records
   back whole into other banked slots; fresh slots start from a constant default record. */
#define SLOTS 3
/* Saved size: 8 bytes of name, 1 level, 2 hp, 4 gold, 1 packed bits, 2 for x and y. It must change
   together with write_record and read_record. */
#define RECORD 18

struct player {
    char name[8];
    unsigned char level;
    int hp;
    long gold;
    unsigned alive : 1;
    unsigned has_key : 1;
    unsigned difficulty : 2;
    unsigned chapter : 4;
    signed char x, y;
};

banked struct player slots[SLOTS];
banked struct player loaded[SLOTS];
const struct player defaults = { "nobody", 1, 100, 0L, 1, 0, 1, 0, 0, 0 };
unsigned char save[4 + SLOTS * RECORD + 2];

int put_word(unsigned char *p, unsigned v)
{
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
    return 2;
}

/* Fields go out one by one, so struct padding never reaches the save; the order here fixes the
   offsets read_record uses. */
int write_record(unsigned char *p, banked struct player *src)
{
    struct player work;
    int i, n = 0;
    work = *src;
    for (i = 0; i < 8; i++) p[n++] = work.name[i];
    p[n++] = work.level;
    n += put_word(p + n, work.hp);
    n += put_word(p + n, (unsigned)work.gold);
    n += put_word(p + n, (unsigned)(work.gold >> 16));
    /* Bit 0 is alive, bit 1 has_key, bits 2-3 difficulty, bits 4-7 chapter: 1, 1, 3, 11 give 1 + 2
       + 12 + 176 = 0xBF. */
    p[n++] = work.alive | work.has_key << 1 | work.difficulty << 2 | work.chapter << 4;
    p[n++] = work.x;
    p[n++] = work.y;
    return n;
}

int read_record(unsigned char *p, banked struct player *dst)
{
    struct player work;
    int i;
    for (i = 0; i < 8; i++) work.name[i] = p[i];
    work.level = p[8];
    work.hp = p[9] | (unsigned)p[10] << 8;
    /* Both halves are built unsigned before widening: 123456 has the low word 0xE240, which as a
       signed 16-bit int would spread its sign over the high half. */
    work.gold = (long)(p[11] | (unsigned)p[12] << 8) | (long)(p[13] | (unsigned)p[14] << 8) << 16;
    work.alive = p[15] & 1;
    work.has_key = p[15] >> 1 & 1;
    work.difficulty = p[15] >> 2 & 3;
    work.chapter = p[15] >> 4;
    work.x = p[16];
    work.y = p[17];
    *dst = work;
    return RECORD;
}

/* With a 16-bit int the shifts rotate the sum left by one before each byte is mixed in, so byte
   order matters; n of 0 gives 0. */
unsigned int checksum(unsigned char *p, int n)
{
    unsigned int sum = 0;
    while (n-- > 0) sum = (sum << 1 | sum >> 15) ^ *p++;
    return sum;
}

int save_all(int used)
{
    int i, n = 4;
    banked struct player *src;
    save[0] = 'S';
    save[1] = 'G';
    save[2] = 1;
    save[3] = (unsigned char)used;
    for (i = 0; i < SLOTS; i++) {
        /* Slots from used on are saved as defaults, so the save is 60 bytes long whatever used is. */
        src = i < used ? &slots[i] : &defaults;
        n += write_record(save + n, src);
    }
    /* The sum covers header and records but not its own two bytes. */
    n += put_word(save + n, checksum(save, n));
    return n;
}

int load_all(void)
{
    int i, n = 4;
    /* Both checks come before any record is read, so a failed load leaves loaded untouched. */
    if (save[0] != 'S' || save[1] != 'G' || save[2] != 1) return -1;
    if (checksum(save, 4 + SLOTS * RECORD) != (save[4 + SLOTS * RECORD] | (unsigned)save[5 + SLOTS * RECORD] << 8)) return -2;
    for (i = 0; i < SLOTS; i++) n += read_record(save + n, &loaded[i]);
    /* This is the used count from the header; all SLOTS records were loaded, defaults included. */
    return save[3];
}

int main()
{
    struct player p;
    int n;
    p = defaults;
    p.name[0] = 'k'; p.name[1] = 'a'; p.name[2] = 'i'; p.name[3] = 0;
    p.level = 7; p.hp = -12; p.gold = 123456L;
    p.has_key = 1; p.difficulty = 3; p.chapter = 11; p.x = -3; p.y = 40;
    slots[0] = p;
    slots[1] = slots[0];
    slots[1].name[0] = 'm';
    slots[1].gold = 70000L;
    slots[1].alive = 0;
    slots[1].chapter = 2;
    n = save_all(2);
    if (n != 4 + SLOTS * RECORD + 2) return 1;
    if (save[4] != 'k' || save[4 + 8] != 7 || save[4 + 9] != 0xF4 || save[4 + 10] != 0xFF) return 2;
    if (save[4 + 11] != 0x40 || save[4 + 12] != 0xE2 || save[4 + 13] != 1 || save[4 + 15] != 0xBF) return 3;
    if (save[4 + RECORD + 15] != 0x2E || save[4 + 2 * RECORD] != 'n' || save[4 + 2 * RECORD + 9] != 100) return 4;
    if (load_all() != 2) return 5;
    if (loaded[0].hp != -12 || loaded[0].gold != 123456L || loaded[0].x != -3 || loaded[0].y != 40) return 6;
    if (loaded[1].gold != 70000L || loaded[1].alive || !loaded[1].has_key || loaded[1].chapter != 2) return 7;
    if (loaded[2].level != 1 || loaded[2].hp != 100 || loaded[2].name[5] != 'y' || loaded[2].difficulty != 1) return 8;
    p = loaded[1];
    if (p.name[0] != 'm' || p.name[1] != 'a' || p.difficulty != 3 || p.level != 7) return 9;
    /* Byte 20 is x of the first record (4 + 16), so the header still matches and only the checksum
       catches the change. */
    save[20] ^= 0x10;
    if (load_all() != -2) return 10;
    save[1] = 'X';
    /* The header is tested first, so the result is -1 although the checksum is still wrong too. */
    if (load_all() != -1) return 11;
    return 0;
}
