/* a vending machine controller: each state is a record holding its handler, which takes an
   event and answers the next state's record; coins and prices are long cents, the products lie
   in a bank and are reached through banked pointers, and change is paid from a near coin box. */
struct machine;
struct state;
typedef struct state *(*handler)(struct machine *m, int event, long arg);

struct state {
    char name;
    handler on;
};

struct product {
    char code;
    long price;
    int stock;
};

typedef banked struct product *pref;

struct machine {
    struct state *now;
    long credit;
    long paid_out;
    pref chosen;
    near int *coins;                /* count of each coin in the box */
};

enum { COIN, SELECT, CANCEL };

banked struct product shelf[4];
static const long coin_values[4] = { 200, 100, 25, 5 };

struct state *idle(struct machine *m, int event, long arg);
struct state *paying(struct machine *m, int event, long arg);
struct state idle_state = { 'I', idle };
struct state paying_state = { 'P', paying };

pref lookup(char code)
{
    int i;
    for (i = 0; i < 4; i++)
        if (shelf[i].code == code) return &shelf[i];
    return 0;
}

/* pays amount out of the box, largest coins first; answers what could not be paid */
long pay_out(struct machine *m, long amount)
{
    int k;
    for (k = 0; k < 4; k++)
        while (amount >= coin_values[k] && m->coins[k] > 0) {
            amount -= coin_values[k];
            m->coins[k]--;
            m->paid_out += coin_values[k];
        }
    return amount;
}

struct state *idle(struct machine *m, int event, long arg)
{
    if (event != COIN) return &idle_state;
    m->credit += arg;               /* change the box could not pay is kept */
    return &paying_state;
}

struct state *paying(struct machine *m, int event, long arg)
{
    switch (event) {
    case COIN:
        m->credit += arg;
        return &paying_state;
    case SELECT:
        m->chosen = lookup((char)arg);
        if (!m->chosen || m->chosen->stock == 0 || m->credit < m->chosen->price)
            return &paying_state;
        m->chosen->stock--;
        m->credit -= m->chosen->price;
        /* fall through: the rest is change */
    default:
        m->credit = pay_out(m, m->credit);
        return &idle_state;
    }
}

int main(void)
{
    static const int script[][2] = {
        { SELECT, 'A' }, { COIN, 100 }, { COIN, 25 }, { SELECT, 'B' }, { SELECT, 'A' },
        { COIN, 200 }, { SELECT, 'C' }, { SELECT, 'C' }, { COIN, 200 }, { COIN, 200 },
        { SELECT, 'D' }, { COIN, 5 }, { CANCEL, 0 }
    };
    near int box[4];
    struct machine m;
    int i;
    static const char codes[] = "ABCD";
    static const long prices[] = { 115, 150, 180, 395 };
    for (i = 0; i < 4; i++) {
        shelf[i].code = codes[i];
        shelf[i].price = prices[i];
        shelf[i].stock = i == 2 ? 1 : 3;
        box[i] = 2;
    }
    m.now = &idle_state;
    m.credit = m.paid_out = 0;
    m.coins = box;
    m.chosen = 0;
    for (i = 0; i < (int)(sizeof script / sizeof script[0]); i++) {
        m.now = m.now->on(&m, script[i][0], (long)script[i][1]);
        if (i == 4 && (m.now->name != 'I' || m.paid_out != 10)) return 1;
        if (i == 7 && (m.now->name != 'I' || m.credit != 20)) return 2;
    }
    if (m.now->name != 'I' || m.credit != 5) return 3;
    if (shelf[0].stock != 2 || shelf[2].stock != 0 || shelf[3].stock != 2) return 4;
    if (m.chosen != &shelf[3] || m.chosen->price * 3 != 1185) return 5;
    if (m.paid_out != 10 + 25) return 6;
    if (box[0] != 2 || box[2] != 1 || box[3] != 0) return 7;
    return 0;
}
