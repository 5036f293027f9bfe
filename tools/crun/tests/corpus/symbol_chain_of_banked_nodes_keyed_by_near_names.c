/* a symbol chain: nodes lie in a bank and hold near pointers to their names, kept in a near
   name area; lookups walk the chain through banked pointers, a visitor (a banked function
   given banked data) sums the values, and a removed node goes back to a free chain. The
   chain hangs from the first node of the pool, a sentinel that holds no name. */
typedef near char *nkey;
typedef banked struct sym *bsym;
typedef banked int (*bvisit)(bsym s, banked int *sum);

struct sym {
    bsym next;
    nkey name;
    int value;
};

banked struct sym pool[8];
#define head pool[0].next
near char names[40];
int names_used;

bsym free_list;

nkey intern(const char *s)
{
    nkey k = names + names_used;
    while ((names[names_used++] = *s++) != 0)
        ;
    return k;
}

int same(nkey a, const char *b)
{
    while (*a && *a == *b) a++, b++;
    return *a == *b;
}

bsym find(const char *name)
{
    bsym s;
    for (s = head; s; s = s->next)
        if (same(s->name, name)) return s;
    return 0;
}

int define(const char *name, int value)
{
    bsym s = find(name);
    if (s) {
        s->value = value;
        return 0;
    }
    s = free_list;
    if (!s) return -1;
    free_list = s->next;
    s->name = intern(name);
    s->value = value;
    s->next = head;
    head = s;
    return 1;
}

int remove_sym(const char *name)
{
    banked bsym *link = &head;
    bsym s;
    while ((s = *link) != 0) {
        if (same(s->name, name)) {
            *link = s->next;
            s->next = free_list;
            free_list = s;
            return 1;
        }
        link = &s->next;
    }
    return 0;
}

banked int add_value(bsym s, banked int *sum)
{
    *sum += s->value;
    return 1;
}

banked int count_long_names(bsym s, banked int *sum)
{
    nkey k = s->name;
    int n = 0;
    while (*k++) n++;
    if (n > 2) ++*sum;
    return 1;
}

int walk(bvisit v, banked int *sum)
{
    bsym s;
    int n = 0;
    for (s = head; s; s = s->next) n += v(s, sum);
    return n;
}

int main()
{
    int i, sum = 0, longs = 0;
    for (i = 1; i < 8; i++) {
        pool[i].next = i < 7 ? &pool[i + 1] : 0;
        pool[i].value = 0;
    }
    free_list = pool + 1;
    head = 0;
    if (define("x", 3) != 1 || define("rate", 40) != 1 || define("pi", 314) != 1) return 1;
    if (define("x", 5) != 0) return 2;
    if (define("count", 7) != 1) return 3;
    if (!find("pi") || find("pie") || find("p")) return 4;
    if (find("rate")->value != 40) return 5;
    if (walk(add_value, &sum) != 4 || sum != 5 + 40 + 314 + 7) return 6;
    if (remove_sym("rate") != 1 || remove_sym("rate") != 0) return 7;
    if (free_list->name[0] != 'r' || find("rate")) return 8;
    if (define("mode", 2) != 1 || find("mode") != &pool[2]) return 9;
    if (walk(count_long_names, &longs) != 4 || longs != 2) return 10;
    if (names_used != 2 + 5 + 3 + 6 + 5) return 11;
    if (sizeof(int) == 2 && (sizeof head->name != 2 || sizeof pool[0].next != 3 || sizeof(bvisit) != 3))
        return 12;
    return 0;
}
