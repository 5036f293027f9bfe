/* parser options: -i */
/* structures in page zero are copied whole, short and long ones, named, as elements and
   through pointers; ?: between a named structure and one through a pointer chooses one. */
struct pair { int a; };
struct rec { int id; long total; char tag; };

struct pair p1, p2;
struct rec r[2], kept;

int main()
{
    struct rec *rp;
    struct rec local;
    int k;
    p1.a = 300;
    p2 = p1;
    if (p2.a != 300) return 1;
    r[0].id = 7; r[0].total = 70000L; r[0].tag = 'x';
    r[1].id = 9; r[1].total = -5L; r[1].tag = 'y';
    kept = r[1];
    if (kept.id != 9 || kept.total != -5L || kept.tag != 'y') return 2;
    rp = &r[0];
    local = *rp;
    if (local.id != 7 || local.total != 70000L || local.tag != 'x') return 3;
    k = 0;
    local = k ? kept : *rp;
    if (local.id != 7 || local.tag != 'x') return 4;
    kept = k ? *rp : r[1];
    if (kept.id != 9) return 5;
    *rp = kept;
    if (r[0].id != 9 || r[0].total != -5L) return 6;
    return 0;
}
