/* parser options: -md */
/* A structure pointer in banked data stepped through a pointer to it, in every form: the
   pointer is read through the bank, moved by whole structures and stored back there. */
struct t { int a; long b; char c; };
struct t ta[6];
struct t *gp;
struct t **gpp;

int main()
{
    struct t *old;
    int i;
    for (i = 0; i < 6; i++) ta[i].a = 10 * i;
    gp = ta;
    gpp = &gp;
    (*gpp)++;
    if (gp != &ta[1]) return 1;
    ++(*gpp);
    if (gp != &ta[2]) return 2;
    old = (*gpp)++;
    if (old != &ta[2] || gp != &ta[3]) return 3;
    old = ++(*gpp);
    if (old != &ta[4] || gp != &ta[4]) return 4;
    (*gpp)--;
    if (gp != &ta[3]) return 5;
    old = (*gpp)--;
    if (old != &ta[3] || gp != &ta[2]) return 6;
    --(*gpp);
    if (gp != &ta[1]) return 7;
    if ((++(*gpp))->a != 20) return 8;
    if (((*gpp)++)->a != 20) return 9;
    if (gp->a != 30) return 10;
    (*gpp) += 2;
    if (gp != &ta[5] || (*gpp)->a != 50) return 11;
    (*gpp) -= 3;
    if (gp != &ta[2]) return 12;
    return 0;
}
