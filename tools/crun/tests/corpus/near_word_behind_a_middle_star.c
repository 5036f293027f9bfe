/* "near" behind a middle star names the pointers that star makes: "char ** near *e" points to
   two-byte pointers into page zero, each to the model's plain pointers, in an object, a local,
   a member, a parameter and a typedef. */
typedef char ** near *nlist3;

near char *zslots[2];
char ** near gmids[3];
char ** near *ge;

struct holder {
    int k;
    char ** near *pp;
    int j;
};
struct holder hs;

int same(char ** near *q, int i);

int main(void)
{
    char ** near mids[3];
    char ** near *e;
    nlist3 t;
    mids[0] = 0;
    mids[1] = (char ** near)zslots;
    mids[2] = (char ** near)&zslots[1];
    e = mids;
    if (sizeof(*e) != sizeof(char ** near)) return 1;
    if (sizeof(**e) != sizeof(char *)) return 2;
    if (e[1] != mids[1] || e[2] != mids[2]) return 3;
    e[0] = e[2];
    if (mids[0] != mids[2]) return 4;
    ge = gmids;
    ge[2] = e[1];
    if (gmids[2] != mids[1] || gmids[1] != 0) return 5;
    hs.k = 3;
    hs.j = 4;
    hs.pp = mids;
    if (hs.k != 3 || hs.j != 4 || hs.pp[1] != mids[1]) return 6;
    t = mids;
    if (t[2] != mids[2] || *(t + 1) != mids[1]) return 7;
    if (!same(mids, 2)) return 8;
    if ((char *)mids[2] - (char *)mids[1] != sizeof(near char *)) return 9;
    return 0;
}

int same(char ** near *q, int i)
{
    return q[i] != 0 && q[i - 1] != 0 && q[i] != q[i - 1];
}
