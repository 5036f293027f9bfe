/* A logger writes into whichever buffer has room: a banked one, a plain one or a near one.
   The choice is a ?: between pointers of different kinds (a banked pointer beside a plain
   array's address is a banked pointer), stepped, compared and measured by differences. */
banked char big[20];
char small[8];
near char tiny[6];

typedef banked char *bstr;

struct sink {
    banked char *at;
    banked char *end;
};

/* The buffer with the most room; the plain one when they tie. */
bstr roomiest(bstr b, int broom, int sroom)
{
    return broom > sroom ? b : small;
}

int put(struct sink *s, const char *text)
{
    int n;
    n = 0;
    while (*text && s->at < s->end) {
        *s->at++ = *text++;
        n++;
    }
    return n;
}

int main()
{
    struct sink s;
    banked char *pick;
    near char *np;
    char *pp;
    int k, flag;

    if (sizeof(flag ? s.at : small) != sizeof(banked char *)) return 1;
    if (sizeof(*(flag ? s.at : big)) != 1) return 2;

    flag = 1;
    pick = flag ? big : small;
    if (pick != big) return 3;
    pick = !flag ? big + 2 : small + 3;
    if (pick != &small[3] || pick - small != 3) return 4;
    pick += 2;
    if (pick == small + 3 || pick != small + 5) return 5;

    s.at = roomiest(big, 20, 8);
    s.end = s.at == big ? big + sizeof(big) : small + sizeof(small);
    if (s.end - s.at != 20) return 6;
    if (put(&s, "abcdef") != 6) return 7;
    if ((s.at > big + 5 ? s.at : big)[-1] != 'f') return 8;

    s.at = roomiest(s.at, 3, 8);
    if (s.at != small) return 9;
    s.end = small + sizeof(small);
    if (put(&s, "0123456789") != 8) return 10;
    if (small[7] != '7') return 11;
    --s.at;
    if (*s.at != '7' || s.end - s.at != 1) return 12;

    np = flag ? tiny : tiny + 3;
    np[0] = 'x';
    np = flag > 1 ? tiny : np + 1;
    *np++ = 'y';
    if (np - tiny != 2 || tiny[1] != 'y') return 13;
    np = np == tiny + 2 ? np - 2 : 0;
    if (np != tiny) return 14;

    pp = flag ? small + 1 : small;
    pp++;
    if (*pp != '2') return 15;
    pick = flag ? &small[2] : s.at;
    if (pick != small + 2) return 16;

    k = 0;
    for (pick = big; pick < (flag ? big + 6 : big); pick++)
        k += *pick - 'a';
    if (k != 15) return 17;
    if ((flag ? big : small) + 1 != &big[1]) return 18;
    return 0;
}
