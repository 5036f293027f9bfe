/* parser options: -md */
/* Function pointer members of structures that lie in the banks: set to a function and to
   null, compared with null, and called, named and through a pointer; the member holds a code
   address of two bytes, so storing it leaves the member after it as it was, and reading it
   back calls the function, with the structure's bank kept for the structure alone. */
struct device {
    int id;
    char flags;
    void (*notify)(char);
    char tail;
    int (*combine)(int, int);
    int count;
};

char seen[8];
int seen_count;

void note(char c)
{
    if (seen_count < 8) seen[seen_count++] = c;
}

int plus(int a, int b) { return a + b; }
int times(int a, int b) { return a * b; }

struct device named;
struct device table[3];

int signal(struct device *d, char c)
{
    if (d->notify != 0) d->notify(c);
    if (d->combine == 0) return -1;
    return d->combine(d->id, c - '0');
}

void attach(struct device *d, void (*n)(char), int (*f)(int, int))
{
    d->notify = n;
    d->combine = f;
}

int main()
{
    struct device *p = &table[1];
    named.id = 6;
    named.tail = 'T';
    named.count = 1234;
    named.notify = 0;
    named.combine = 0;
    if (named.tail != 'T' || named.count != 1234) return 1;
    if (named.notify != 0 || named.combine != 0) return 2;
    if (signal(&named, '3') != -1 || seen_count != 0) return 3;
    named.notify = note;
    named.combine = times;
    if (named.tail != 'T' || named.count != 1234) return 4;
    if (named.notify == 0 || named.combine != times) return 5;
    named.notify('a');
    if (named.combine(7, 3) != 21) return 6;
    if (signal(&named, '3') != 18 || seen_count != 2 || seen[1] != '3') return 7;
    p->id = 10;
    p->tail = 'Q';
    p->count = -5;
    attach(p, note, plus);
    if (p->tail != 'Q' || p->count != -5) return 8;
    if (signal(p, '4') != 14 || seen_count != 3 || seen[2] != '4') return 9;
    table[2].id = 2;
    table[2].notify = 0;
    table[2].combine = p->combine;
    if (signal(&table[2], '9') != 11 || seen_count != 3) return 10;
    if (table[1].combine != plus || table[2].combine(1, 1) != 2) return 11;
    return 0;
}
