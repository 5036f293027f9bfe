/* a crafting bench: recipes lie in a bank, each a result, how many it makes and a list of needs
   (item and count) ended by a zero item; the inventory is a near table of counts. Crafting an
   item first crafts, recursively, whatever of its needs the inventory lacks. */
enum { NOTHING, WOOD, STONE, IRON, PLANK, STICK, AXE, PICK, TABLE, NITEMS };

struct need { unsigned char item; unsigned char count; };
struct recipe {
    unsigned char result;
    unsigned char makes;
    banked struct need *needs;
};

typedef banked struct recipe *recipe_ref;

banked struct need plank_needs[2] = { { WOOD, 1 }, { NOTHING, 0 } };
banked struct need stick_needs[2] = { { PLANK, 2 }, { NOTHING, 0 } };
banked struct need axe_needs[3] = { { STICK, 2 }, { IRON, 3 }, { NOTHING, 0 } };
banked struct need pick_needs[4] = { { STICK, 2 }, { STONE, 3 }, { IRON, 1 }, { NOTHING, 0 } };
banked struct need table_needs[2] = { { PLANK, 4 }, { NOTHING, 0 } };
banked struct recipe book[5];

near int inventory[NITEMS];
int crafted;

recipe_ref recipe_for(unsigned char item)
{
    recipe_ref r;
    for (r = book; r < book + 5; r++)
        if (r->result == item) return r;
    return 0;
}

/* makes one batch of item, crafting missing needs first; 0 when raw materials run out */
int craft(unsigned char item, int depth)
{
    recipe_ref r = recipe_for(item);
    banked struct need *n;
    if (!r || depth > 6) return 0;
    for (n = r->needs; n->item; n++)
        while (inventory[n->item] < n->count)
            if (!craft(n->item, depth + 1)) return 0;
    for (n = r->needs; n->item; n++) inventory[n->item] -= n->count;
    inventory[item] += r->makes;
    crafted++;
    return 1;
}

/* the raw materials one item needs in all, counted into a local table */
void raw_cost(unsigned char item, int times, int *cost)
{
    recipe_ref r = recipe_for(item);
    banked struct need *n;
    if (!r) { cost[item] += times; return; }
    for (n = r->needs; n->item; n++)
        raw_cost(n->item, (n->count * times + r->makes - 1) / r->makes, cost);
}

void add_recipe(int slot, unsigned char result, unsigned char makes, banked struct need *needs)
{
    struct recipe r;
    r.result = result;
    r.makes = makes;
    r.needs = needs;
    book[slot] = r;
}

int main(void)
{
    int i, cost[NITEMS];
    add_recipe(0, PLANK, 4, plank_needs);
    add_recipe(1, STICK, 4, stick_needs);
    add_recipe(2, AXE, 1, axe_needs);
    add_recipe(3, PICK, 1, pick_needs);
    add_recipe(4, TABLE, 1, table_needs);
    inventory[WOOD] = 3; inventory[STONE] = 5; inventory[IRON] = 4;
    if (!craft(PICK, 0)) return 1;
    if (inventory[PICK] != 1 || inventory[STICK] != 2 || inventory[PLANK] != 2 || inventory[WOOD] != 2) return 2;
    if (inventory[STONE] != 2 || inventory[IRON] != 3 || crafted != 3) return 3;
    if (!craft(AXE, 0) || inventory[AXE] != 1 || inventory[IRON] != 0 || inventory[STICK] != 0) return 4;
    if (craft(AXE, 0) || inventory[STICK] != 4) return 5;   /* no iron left, the sticks made stay */
    if (!craft(TABLE, 0) || inventory[WOOD] != 1 || inventory[PLANK] != 0) return 6;
    for (i = 0; i < NITEMS; i++) cost[i] = 0;
    raw_cost(TABLE, 3, cost);
    if (cost[WOOD] != 3 || cost[IRON] != 0) return 7;
    for (i = 0; i < NITEMS; i++) cost[i] = 0;
    raw_cost(PICK, 1, cost);
    if (cost[WOOD] != 1 || cost[STONE] != 3 || cost[IRON] != 1) return 8;
    if (book[3].needs[1].count != 3 || recipe_for(STONE) != 0) return 9;
    return 0;
}
