/* structures in a user section named with the bank attribute: a structure and a table of them,
   initialised or not, lie in a bank and are reached through their bank entries, by member, by
   element, copied, and through banked pointers */
.sname user_section_4 saveram,BANK
struct slot { int id; long gold; char tag[4]; };

user_4 struct slot hero = { 7, 1500L, "kim" };
user_4 struct slot party[3] = { { 1, 10L, "ab" }, { 2, 20L, "cd" }, { 3, 30L, "ef" } };
user_4 struct slot spare;
user_4 struct slot log[2];
user_4 int after = 99;

long purse(banked struct slot *s) { return s->gold; }

int main()
{
    banked struct slot *bs;
    int i;
    long sum = 0;

    if (hero.id != 7 || hero.gold != 1500L || hero.tag[2] != 'm') return 1;
    if (party[1].tag[1] != 'd' || party[2].gold != 30L) return 2;
    for (i = 0; i < 3; i++) sum += party[i].gold;
    if (sum != 60L) return 3;

    spare.id = 4;
    spare.gold = 400L;
    spare.tag[0] = 'z';
    log[1].id = 9;
    if (spare.gold != 400L || spare.tag[0] != 'z' || log[1].id != 9 || log[0].id != 0) return 4;

    log[0] = hero;
    party[0] = spare;
    if (log[0].gold != 1500L || log[0].tag[0] != 'k' || party[0].id != 4) return 5;

    bs = &party[2];
    bs->gold += 5;
    if (party[2].gold != 35L || purse(&hero) != 1500L || purse(party + 1) != 20L) return 6;
    if (purse(bs) != 35L || after != 99) return 7;
    return 0;
}
