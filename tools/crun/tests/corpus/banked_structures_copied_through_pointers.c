/* parser options: -md */
/* Structures in the banks copied whole: named, local (in the frame) and elements, through
   pointer parameters that hold their bank bytes, of one, two, four and more bytes and past
   256 bytes, chained and as the value of the assignment. */
struct rec {
    int key;
    char name[5];
    long amount;
};
struct one { char c; };
struct two { int i; };
struct four { long l; };
struct big { char bytes[300]; int last; };

struct rec table[3];
struct one o1, o2;
struct two t1, t2;
struct four f1, f2;
struct big b1, b2;

void assign(struct rec *to, struct rec *from)
{
    *to = *from;
}

int main()
{
    struct rec local;
    struct rec other;
    struct big *bp = &b2;
    int i;
    local.key = 9;
    local.name[4] = 'z';
    local.amount = 77000L;
    assign(&table[2], &local);
    if (table[2].key != 9 || table[2].name[4] != 'z' || table[2].amount != 77000L)
        return 1;
    table[0].key = 4;
    assign(&other, &table[0]);
    if (other.key != 4)
        return 2;
    table[1] = other = table[2];
    if (table[1].key != 9 || other.amount != 77000L)
        return 3;
    i = (local = table[0]).key;
    if (i != 4 || local.key != 4)
        return 4;
    o1.c = 'q';
    t1.i = -300;
    f1.l = 123456L;
    o2 = o1;
    t2 = t1;
    f2 = f1;
    if (o2.c != 'q' || t2.i != -300 || f2.l != 123456L)
        return 5;
    for (i = 0; i < 300; i++)
        b1.bytes[i] = (char)i;
    b1.last = 31000;
    *bp = b1;
    if (b2.bytes[0] != 0 || b2.bytes[255] != (char)255 || b2.bytes[299] != (char)299 || b2.last != 31000)
        return 6;
    return 0;
}
