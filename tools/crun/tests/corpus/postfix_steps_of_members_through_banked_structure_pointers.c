/* parser options: -md */
/* A postfix step of a member reached through a pointer to a structure in banked data, as a
   statement and for its old value: int, char and long members, an element of a member array
   and a structure pointer parameter. */
struct list { long pad; int count; char c; long l; int a[4]; };
struct list items, arr[3];
struct list *p;

void bump(struct list *o, int i)
{
    o->count++;
    o->a[i]--;
}

int main()
{
    int i, x;
    long v;
    p = &arr[1];
    i = 2;
    p->count = 9;
    p->count++;
    x = p->count++;
    if (x != 10 || arr[1].count != 11) return 1;
    x = p->count--;
    if (x != 11 || arr[1].count != 10) return 2;
    p->c = 'a';
    p->c++;
    if (arr[1].c != 'b') return 3;
    p->l = 70000L;
    v = p->l--;
    if (v != 70000L || arr[1].l != 69999L) return 4;
    p->a[i] = 7;
    p->a[i]++;
    x = p->a[i]++;
    if (x != 8 || arr[1].a[2] != 9) return 5;
    bump(&items, 3);
    bump(&items, 3);
    if (items.count != 2 || items.a[3] != -2) return 6;
    return 0;
}
