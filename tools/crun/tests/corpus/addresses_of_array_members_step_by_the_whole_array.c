/* a contact card keeps its fields as fixed-width text arrays: the address of a whole field
   (&c->name) is a pointer to that field's array, stepped by the field's width, in plain,
   near and banked cards */
struct card {
    char name[8];
    char phone[8];
    short marks[2][3];
    unsigned char used;
};

typedef char field[8];

struct card plain_card;
near struct card near_card;
banked struct card bank_card[2];

static void put(field *f, const char *s)
{
    char *d = *f;
    while ((*d++ = *s++) != 0)
        ;
}

static char first_of_next(banked char (*f)[8])
{
    return f[1][0];
}

int main()
{
    struct card *c = &plain_card;
    near struct card *nc = &near_card;
    banked struct card *bc = &bank_card[1];
    field *f;
    short (*m)[2][3];
    put(&c->name, "ada");
    put(&c->phone, "5550100");
    /* the next field after the name is the phone */
    f = &c->name + 1;
    if ((*f)[0] != '5' || f != &c->phone) return 1;
    if (sizeof(&c->name) != sizeof(f)) return 2;
    if (sizeof(*&c->name) != 8 || sizeof(*&nc->phone) != 8) return 3;
    if ((char *)(&plain_card.name + 2) != (char *)plain_card.marks) return 4;
    m = &c->marks;
    (*m)[1][2] = 12;
    if (plain_card.marks[1][2] != 12 || sizeof(*m) != 6 * sizeof(short)) return 5;
    if ((char *)(&c->marks + 1) != (char *)&plain_card.used) return 6;
    bc->phone[0] = 'p';
    if (first_of_next(&bc->name) != 'p') return 7;
    if (first_of_next(&bank_card[1].name) != 'p') return 8;
    if (sizeof(&bc->name) != sizeof(banked char (*)[8])) return 9;
    if ((&bc->name)[1][0] != 'p') return 10;
    nc->phone[3] = 'n';
    if ((&nc->name)[1][3] != 'n') return 11;
    if (sizeof(&near_card.name) != sizeof(near char (*)[8])) return 12;
    return 0;
}
