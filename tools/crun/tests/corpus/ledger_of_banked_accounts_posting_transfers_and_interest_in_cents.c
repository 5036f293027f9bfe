/* a small bank ledger: accounts and a journal of transfers lie in banks; accounts are found by
   number with a binary search that hands back a banked pointer, posting moves the amount in
   cents (long) and refuses an overdraft, and month end adds interest in basis points, rounded. */
#define NACC 6
#define NJOURNAL 12

struct account {
    int number;
    long cents;
    int rate_bp;            /* yearly interest in basis points */
    int postings;
};

struct entry {
    int from, to;
    long cents;
    char status;            /* 'p' posted, 'r' refused */
};

typedef banked struct account *account_ref;
typedef banked struct entry *entry_ref;

banked struct account accounts[NACC] = {
    { 1001, 150000L, 120, 0 }, { 1004, 2500L, 0, 0 }, { 1010, 99999L, 250, 0 },
    { 1200, 0L, 50, 0 }, { 1333, 1000000L, 300, 0 }, { 2000, 12345L, 0, 0 }
};
banked struct entry journal[NJOURNAL];
int nentries;

account_ref find(int number)
{
    int lo = 0, hi = NACC - 1, mid;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        if (accounts[mid].number == number) return &accounts[mid];
        if (accounts[mid].number < number) lo = mid + 1; else hi = mid - 1;
    }
    return 0;
}

int post(int from, int to, long cents)
{
    account_ref a = find(from), b = find(to);
    entry_ref e = &journal[nentries++];
    e->from = from;
    e->to = to;
    e->cents = cents;
    e->status = 'r';
    if (!a || !b || cents <= 0 || a->cents < cents) return 0;
    a->cents -= cents;
    b->cents += cents;
    a->postings++;
    b->postings++;
    e->status = 'p';
    return 1;
}

/* a month's interest: balance * rate / 12 / 10000, rounded half up */
long month_interest(account_ref a)
{
    long num = a->cents / 100 * a->rate_bp + (a->cents % 100) * a->rate_bp / 100;
    return (num * 100 + 60000L) / 120000L;
}

long total(void)
{
    long sum = 0;
    account_ref a;
    for (a = accounts; a < accounts + NACC; a++) sum += a->cents;
    return sum;
}

int count_status(entry_ref e, int n, char status)
{
    return n ? (e->status == status) + count_status(e + 1, n - 1, status) : 0;
}

int main(void)
{
    long before = total(), paid = 0;
    int i;
    account_ref a;
    struct account snapshot;
    if (!post(1001, 1200, 50000L)) return 1;
    if (post(1004, 2000, 2501L)) return 2;          /* overdraft */
    if (post(1004, 9999, 10L)) return 3;            /* no such account */
    if (!post(1333, 1004, 777777L) || !post(1004, 1010, 780000L)) return 4;
    if (post(1200, 1001, 0L)) return 5;
    if (total() != before) return 6;
    snapshot = *find(1010);
    if (snapshot.cents != 879999L || snapshot.postings != 1) return 7;
    for (i = 0; i < NACC; i++) {
        a = &accounts[i];
        paid += month_interest(a);
        a->cents += month_interest(a);
    }
    if (total() != before + paid || paid != 2510L) return 8;
    if (find(1333)->cents != 222223L + 556L) return 9;
    if (count_status(journal, nentries, 'p') != 3 || count_status(journal, nentries, 'r') != 3) return 10;
    if (find(1004)->cents != 277L || find(1004)->postings != 2) return 11;
    return 0;
}
