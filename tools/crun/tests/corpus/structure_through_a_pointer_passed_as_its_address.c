/* A structure named as an argument goes as its address, the dialect's way (C would pass a
   copy); so does one reached through a pointer (*p, *table[i], *find(k)): the pointer's value. */
struct account {
    int id;
    long balance;
};

struct account accounts[3];
struct account *index[3];

long balance_of(struct account *a)
{
    return a->balance;
}

struct account *find(int id)
{
    return &accounts[id];
}

int main()
{
    struct account *p;
    int k;
    for (k = 0; k < 3; k++) {
        accounts[k].id = k;
        accounts[k].balance = k * 100000L + 5;
        index[k] = &accounts[2 - k];
    }
    p = &accounts[1];
    if (balance_of(accounts[1]) != 100005L) return 1;
    if (balance_of(*p) != 100005L) return 2;
    if (balance_of(*index[0]) != 200005L) return 3;
    if (balance_of(*find(2)) != 200005L) return 4;
    k = 0;
    if (balance_of(*(p + 1)) + balance_of(*index[k + 2]) != 200010L) return 5;
    return 0;
}
