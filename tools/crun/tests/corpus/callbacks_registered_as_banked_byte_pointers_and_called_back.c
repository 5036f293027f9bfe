/* A registry keeps each callback's address as a banked byte pointer beside its name, so that
   one table could hold addresses of far data as well: the address of a pointer to function (a
   local, a global, a parameter) is cast to the banked pointer, compared with the function's
   own, its first byte peeked at, and cast back to call the callback. */
typedef banked char *far_addr;
typedef int (*callback)(int);

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
int neg(int v) { return -v; }

struct entry {
    char name[4];
    far_addr where;
};
struct entry registry[3];
callback chosen = dbl;

void enter(int i, const char *name, callback cb)
{
    int k;
    for (k = 0; k < 3 && name[k]; k++) registry[i].name[k] = name[k];
    registry[i].name[k] = 0;
    registry[i].where = (far_addr)cb;
}

int run(int i, int v) { return ((callback)registry[i].where)(v); }

int run_at(banked char *where, int v) { return ((callback)where)(v); }

int main(void)
{
    callback cb;
    banked char *bq;
    cb = inc;
    enter(0, "inc", cb);
    enter(1, "dbl", chosen);
    enter(2, "neg", neg);
    if (run(0, 4) != 5) return 1;
    if (run(1, 4) != 8) return 2;
    if (run(2, 4) != -4) return 3;
    bq = (banked char *)cb;
    if (bq != (banked char *)inc) return 4;
    if (registry[1].where != (far_addr)dbl) return 5;
    if (registry[0].where == registry[1].where) return 6;
    if (*bq != *(banked char *)inc) return 7;
    bq = (banked char *)chosen;
    if (((callback)bq)(21) != 42) return 8;
    if (run_at((banked char *)cb, 9) != 10) return 9;
    if (run_at((far_addr)chosen, 9) != 18) return 10;
    if (registry[2].name[1] != 'e') return 11;
    return 0;
}
