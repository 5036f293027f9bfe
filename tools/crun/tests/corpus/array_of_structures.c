/* an array of structures: members by index, through a walking pointer, and a function that
   changes them through a pointer. */
struct item {
    char code;
    int qty;
    long price;
};
struct item stock[4];

void restock(struct item *it, int n)
{
    it->qty += n;
}

int main()
{
    struct item *p;
    int i;
    long total;
    for (i = 0; i < 4; i++) {
        stock[i].code = 'A' + i;
        stock[i].qty = i;
        stock[i].price = 1000L * (i + 1);
    }
    restock(&stock[2], 5);
    if (stock[2].qty != 7) return 1;
    total = 0L;
    for (p = stock; p < stock + 4; p++) total += p->price * p->qty;
    if (total != 1000L * 0 + 2000L * 1 + 3000L * 7 + 4000L * 3) return 2;
    if (stock[3].code != 'D') return 3;
    return 0;
}
