/* lookups that answer an entry or nothing through banked record pointers: the hot entries lie
   in a small table in common memory, the rest in a bank; each finder answers "found ? &entry :
   0", assigned, returned, passed and initialising, and a plain buffer chosen beside a null is
   cast to the banked pointer its reader takes. */
struct entry {
    int key;
    int value;
};

typedef banked struct entry *eref;
typedef banked char *bstr;

struct entry hot[3];
banked struct entry cold[4];
char label[6];

eref find_hot(int key)
{
    int i;
    for (i = 0; i < 3 && hot[i].key != key; i++) {
    }
    return i < 3 ? &hot[i] : 0;
}

eref find_cold(int key)
{
    int i;
    for (i = 0; i < 4; i++)
        if (cold[i].key == key) return &cold[i];
    return 0;
}

eref find(int key)
{
    eref e = find_hot(key);
    return e ? e : find_cold(key);
}

int value_of(eref e)
{
    return e ? e->value : -1;
}

int length(bstr s)
{
    int n = 0;
    if (!s) return -1;
    while (s[n]) n++;
    return n;
}

int main()
{
    eref e;
    int i, first;
    for (i = 0; i < 3; i++) {
        hot[i].key = i + 1;
        hot[i].value = 10 * (i + 1);
    }
    for (i = 0; i < 4; i++) {
        cold[i].key = 100 + i;
        cold[i].value = 1000 + i;
    }
    label[0] = 'h';
    label[1] = 'o';
    label[2] = 't';
    label[3] = 0;
    if (find_hot(2) != &hot[1] || find_hot(9) != 0) return 1;
    if (value_of(find(3)) != 30 || value_of(find(102)) != 1002 || value_of(find(7)) != -1) return 2;
    first = hot[0].key == 1;
    e = first ? &hot[0] : 0;
    if (e != hot || e->value != 10) return 3;
    e = !first ? &hot[0] : 0;
    if (e != 0 || value_of(e) != -1) return 4;
    e = first ? 0 : hot + 2;
    if (e) return 5;
    if (value_of(first ? &hot[2] : 0) != 30 || value_of(first ? 0 : &hot[2]) != -1) return 6;
    {
        eref local = first ? &hot[1] : 0;
        local->value++;
        if (hot[1].value != 21) return 7;
    }
    if (length(first ? (bstr)label : 0) != 3 || length(!first ? (bstr)label : 0) != -1) return 8;
    e = find(101);
    e->value = 5;
    if (cold[1].value != 5 || find(101) != &cold[1]) return 9;
    return 0;
}
