/* A pointer to a function that returns a structure pointer, alone, in an array or as a member
   (reached with "." and "->"), is called and the member of the structure it returns read,
   stored, stepped and compounded: the call's value is that structure pointer. Its parameter
   types convert the arguments. A small record store reaches its records through lookup
   routines chosen at run time. */
struct record {
    int id;
    int count;
    char grade;
    long total;
};

struct record table[5];

struct record *by_index(int i) { return &table[i]; }
struct record *from_end(int i) { return &table[4 - i]; }
struct record *by_id(int id)
{
    int i;
    for (i = 0; i < 5; i++)
        if (table[i].id == id) return &table[i];
    return &table[0];
}
struct record *by_grade(char g, long min)
{
    int i;
    for (i = 0; i < 5; i++)
        if (table[i].grade == g && table[i].total >= min) return &table[i];
    return &table[0];
}

struct record *(*lookup)(int);
struct record *(*lookups[3])(int);

struct source {
    int kind;
    struct record *(*fetch)(int);
    struct record *(*match)(char, long);
};

struct source primary;
struct source *src;

int main()
{
    int i;
    long sum;
    for (i = 0; i < 5; i++) {
        table[i].id = 100 + i * 7;
        table[i].count = i;
        table[i].grade = 'a' + i % 3;
        table[i].total = 1000L * i;
    }
    lookup = by_index;
    if (lookup(2)->id != 114) return 1;
    if ((*lookup)(3)->count != 3) return 2;
    lookups[0] = by_index;
    lookups[1] = from_end;
    lookups[2] = by_id;
    if (lookups[1](0)->id != 128) return 3;
    if (lookups[2](107)->count != 1) return 4;
    if (lookups[0](4)->grade != 'b') return 5;
    sum = 0;
    for (i = 0; i < 3; i++) sum += lookups[i](i == 2 ? 121 : 1)->total;
    if (sum != 1000L + 3000L + 3000L) return 6;
    primary.kind = 1;
    primary.fetch = from_end;
    primary.match = by_grade;
    src = &primary;
    if (primary.fetch(4)->id != 100) return 7;
    if (src->fetch(1)->total != 3000L) return 8;
    /* a char and a long argument converted from ints */
    if (src->match(98, 2000)->id != 128) return 9;
    /* stores, steps and compound assignments through the returned pointer */
    lookup(1)->count = 40;
    if (table[1].count != 40) return 10;
    (*lookup)(2)->total += 5;
    if (table[2].total != 2005L) return 11;
    src->fetch(0)->count++;
    ++lookups[0](0)->count;
    if (table[4].count != 5 || table[0].count != 1) return 12;
    primary.fetch(3)->grade = lookups[2](100)->grade + 3;
    if (table[1].grade != 'd') return 13;
    return 0;
}
