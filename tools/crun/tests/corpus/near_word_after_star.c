/* "near" after the first star of a declarator names the pointers that level points to, as
   "banked" there does: in objects, members, parameters and typedefs. */
typedef near char *nstr;
typedef char * near *nlist;

near char zbuf[6];
nstr slots[3];

struct holder {
    char * near *pp;
    int k;
};
struct holder hs;

int second(char * near *q, int k);

int main(void)
{
    char * near *f;
    nlist g;
    slots[1] = zbuf + 1;
    slots[2] = zbuf + 4;
    f = slots;
    if (f[1] != zbuf + 1) return 1;
    if (sizeof(*f) != sizeof(nstr)) return 2;
    if (sizeof(f) != sizeof(char **)) return 3;
    g = slots;
    if (g[2] != zbuf + 4) return 4;
    if (sizeof(g) != sizeof(char **)) return 5;
    hs.k = 5;
    hs.pp = slots;
    if (hs.k != 5) return 6;
    if (hs.pp[2] != zbuf + 4) return 7;
    if (second(slots, 2) != 'q') return 8;
    if (zbuf[4] != 'q') return 9;
    return 0;
}

int second(char * near *q, int k)
{
    *q[k] = 'q';
    return k == 2 ? *slots[2] : -1;
}
