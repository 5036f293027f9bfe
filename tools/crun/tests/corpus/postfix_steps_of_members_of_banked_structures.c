/* parser options: -md */
/* A postfix step of a member of a structure in banked data, as a statement and for its old
   value: a structure named directly, an element of a variable index and a local one, with int,
   char and long members. */
struct list { long pad; int count; char c; long l; };
struct list items, arr[3];

int main()
{
    int i, x;
    struct list loc;
    i = 2;
    items.count = 5;
    items.c = 1;
    items.l = 7;
    items.count++;
    if (items.count != 6) return 1;
    x = items.count++;
    if (x != 6 || items.count != 7) return 2;
    items.c--;
    if (items.c != 0) return 3;
    items.l++;
    if (items.l != 8) return 4;
    arr[i].count = 3;
    arr[i].count++;
    x = arr[i].count--;
    if (x != 4 || arr[2].count != 3) return 5;
    loc.count = 1;
    loc.count++;
    x = loc.count++;
    if (x != 2 || loc.count != 3) return 7;
    x = ++items.count;
    if (x != 8) return 8;
    return 0;
}
