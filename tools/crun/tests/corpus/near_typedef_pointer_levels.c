/* A level written above a typedef of a near pointer makes the model's plain pointer to near
   pointers: it points to two-byte pointers and has the size of any plain pointer. */
typedef near char *nstr;

near char zbuf[4];
nstr slots[3];

int main(void)
{
    nstr *e;
    nstr *f, g;
    slots[1] = zbuf + 1;
    slots[2] = zbuf + 3;
    e = slots;
    if (sizeof(*e) != sizeof(nstr)) return 1;
    if (sizeof(e) != sizeof(char **)) return 2;
    if (e[1] != zbuf + 1) return 3;
    if (*(e + 2) != zbuf + 3) return 4;
    e++;
    if (*e != zbuf + 1) return 5;
    f = &slots[2];
    g = *f;
    *g = 'x';
    if (zbuf[3] != 'x') return 6;
    if (sizeof(g) != sizeof(nstr)) return 7;
    if (sizeof(f) != sizeof(char **)) return 8;
    return 0;
}
