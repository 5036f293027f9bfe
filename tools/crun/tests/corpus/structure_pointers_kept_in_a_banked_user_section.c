/* structure pointers and a table of them kept in a user section named with the bank attribute:
   each holds a whole three-byte pointer, pointing into a table of structures of that section or
   into common memory; initialised, compared, read and written through, stepped and passed */
.sname user_section_4 saveram,BANK
struct slot { int id; long gold; };
user_4 struct slot slots[3] = { { 10, 100L }, { 20, 200L }, { 30, 300L } };
user_4 struct slot *last_slot = &slots[2];
user_4 struct slot *walk;
struct slot spare[2];
user_4 struct slot *ring[2] = { &spare[1], 0 };

long gold_of(banked struct slot *s) { return s->gold; }

int main()
{
    if (last_slot != slots + 2) return 1;
    if (last_slot->id != 30 || last_slot->gold != 300L) return 2;
    last_slot->gold += 5;
    if (slots[2].gold != 305L) return 3;
    walk = slots;
    walk++;
    if (walk->id != 20 || walk != &slots[1] || last_slot - walk != 1) return 4;
    spare[1].id = 7;
    if (ring[0]->id != 7 || ring[0] != &spare[1]) return 5;
    ring[1] = walk;
    ring[1]->gold = 250L;
    if (slots[1].gold != 250L || gold_of(ring[1]) != 250L) return 6;
    walk = ring[0];
    walk->gold = 9L;
    if (spare[1].gold != 9L || gold_of(walk) != 9L) return 7;
    return 0;
}
