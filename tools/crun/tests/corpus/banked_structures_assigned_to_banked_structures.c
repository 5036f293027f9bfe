/* Structure assignment between objects declared banked: an element to a named structure, back
   to another element, and along a banked array of structures; then every member read back. */
struct rec { char tag[4]; int day; int y; long gold; char pad[10]; };
banked struct rec slots[3];
banked struct rec backup;
banked struct rec table[4];
int main()
{
    int j;
    slots[1].tag[0] = 'a'; slots[1].day = 3; slots[1].y = 1999; slots[1].gold = 70000L; slots[1].pad[9] = 'z';
    backup = slots[1];
    slots[2] = backup;
    if (backup.day != 3 || backup.y != 1999 || backup.gold != 70000L || backup.pad[9] != 'z') return 1;
    if (slots[2].tag[0] != 'a' || slots[2].day != 3 || slots[2].y != 1999 || slots[2].gold != 70000L || slots[2].pad[9] != 'z') return 2;
    for (j = 0; j < 4; j++) table[j].day = j;
    for (j = 3; j > 0; j--) table[j] = table[j - 1];
    if (table[3].day != 2 || table[1].day != 0 || table[0].day != 0) return 3;
    return 0;
}
