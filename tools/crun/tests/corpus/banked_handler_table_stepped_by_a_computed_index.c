/* a key map of banked handlers in a bank: the slot is computed by a function (or by a handler)
   and added to the table's name on either side, then the handler there is called through the
   sum, through a banked pointer that keeps it, and by indexing the sum. */
typedef banked int (*bkey)(int code);

bkey keys[4];

banked int key_up(int code) { return code + 10; }
banked int key_down(int code) { return code - 10; }
banked int key_fire(int code) { return code * 2; }
int key_none(int code) { return 0; }

int slot_of(int code)
{
    return code & 3;
}

banked int next_slot(int code)
{
    return (code + 1) & 3;
}

int main()
{
    banked bkey *at;
    int total = 0, i;
    keys[0] = key_none;
    keys[1] = key_up;
    keys[2] = key_down;
    keys[3] = key_fire;
    at = slot_of(5) + keys;
    if (at != &keys[1] || (*at)(1) != 11) return 1;
    at = keys + slot_of(6);
    if (at != keys + 2 || (*at)(30) != 20) return 2;
    if ((*(slot_of(7) + keys))(4) != 8) return 3;
    if ((slot_of(4) + keys)[2](40) != 30) return 4;
    if ((*(keys + slot_of(9)))(2) != 12) return 5;
    at = next_slot(2) + keys;
    if (at != &keys[3]) return 6;
    at = (*at)(1) + keys;
    if (at != &keys[2]) return 7;
    for (i = 0; i < 8; i++) {
        banked bkey *k = slot_of(i) + keys;
        total += (*k)(i);
    }
    /* none 0+0, up 11+15, down -8-4, fire 6+14 */
    if (total != 34) return 8;
    if (sizeof(int) == 2 && (sizeof(bkey) != 3 || sizeof *at != 3 || sizeof(slot_of(1) + keys) != 3))
        return 9;
    return 0;
}
