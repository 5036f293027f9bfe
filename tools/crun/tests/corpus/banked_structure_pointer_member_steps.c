/* parser options: -b */
/* a member that points to structures, in a banked structure (and in a local one, whose pointer
   members are three bytes), steps by the size of the structure it points to: as a statement,
   before and after its value is read, and through a pointer to its structure */
struct item { int key; long weight; char tag; };
struct cursor { int count; struct item *at; struct item *end; };

struct item items[4];
struct cursor cur;
struct cursor many[2];

int main()
{
    struct cursor *cp;
    struct item *seen;
    struct cursor local;
    int i;

    for (i = 0; i < 4; ++i) items[i].key = 10 * (i + 1);
    cur.at = items;
    cur.at++;
    if (cur.at != &items[1]) return 1;
    ++cur.at;
    if (cur.at != &items[2]) return 2;
    cur.at--;
    if (cur.at != &items[1]) return 3;
    --cur.at;
    if (cur.at != items) return 4;

    seen = cur.at++;
    if (seen != items || cur.at != &items[1]) return 5;
    seen = ++cur.at;
    if (seen != &items[2] || cur.at != &items[2]) return 6;
    if (cur.at++->key != 30 || cur.at != &items[3]) return 7;
    if ((--cur.at)->key != 30) return 8;
    seen = cur.at--;
    if (seen != &items[2] || cur.at != &items[1]) return 9;

    cp = &cur;
    cp->at++;
    if (cur.at != &items[2]) return 10;
    seen = ++cp->at;
    if (seen != &items[3] || cur.at != &items[3]) return 11;
    cp->at -= 3;
    if (cur.at != items) return 12;

    many[1].at = items;
    many[1].end = &items[3];
    i = 1;
    many[i].at++;
    ++many[1].at;
    if (many[1].at != &items[2] || many[0].at != 0) return 13;
    many[1].end--;
    if (many[1].end != &items[2] || many[1].at != many[1].end) return 14;

    local.at = items;
    local.at++;
    if (local.at != &items[1]) return 15;
    seen = ++local.at;
    if (seen != &items[2] || local.at->key != 30) return 16;
    seen = local.at--;
    if (seen != &items[2] || local.at != &items[1]) return 17;
    return 0;
}
