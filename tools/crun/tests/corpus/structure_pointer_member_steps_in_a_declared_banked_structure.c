/* a two-byte member that points to structures, in a structure declared banked, steps by the size
   of the structure it points to, before and after its value is read; the member after it keeps
   its value */
struct item { int key; long weight; char tag; };
struct cursor { int count; struct item *at; int guard; };
struct item items[4];
banked struct cursor bc;

int main()
{
    struct item *seen;
    bc.at = items;
    bc.guard = 0x1234;
    bc.at++;
    if (bc.at != &items[1]) return 1;
    seen = ++bc.at;
    if (seen != &items[2] || bc.at != &items[2]) return 2;
    seen = bc.at--;
    if (seen != &items[2] || bc.at != &items[1]) return 3;
    --bc.at;
    if (bc.at != items) return 4;
    if (bc.guard != 0x1234) return 5;
    return 0;
}
