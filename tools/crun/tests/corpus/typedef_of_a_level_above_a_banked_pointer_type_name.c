/* A typedef of a level above a banked pointer type name ("typedef bstr *blist;", no word
   before bstr) is the model's plain pointer over banked pointers, as "bstr *e" is: given a
   table of banked pointers in common memory it steps over them and reads each whole, as an
   object, a parameter, a structure pointer's type name and a level above it. */
typedef banked char *bstr;
typedef bstr *blist;
typedef blist *bshelf;
struct node { int v; };
typedef banked struct node *ref;
typedef ref *reflist;

banked char t0[4];
banked char t1[4];
banked struct node nodes[2];

int third(blist v, int i) { return v[i][2]; }
int value(reflist r, int i);

int main()
{
    bstr tab[2];
    ref refs[2];
    blist e;
    bshelf s;
    t0[1] = 'a';
    t1[2] = 'c';
    tab[0] = t0;
    tab[1] = t1;
    e = tab;
    if (e[1][2] != 'c') return 1;
    e++;
    if ((*e)[2] != 'c') return 2;
    if (sizeof(*e) != sizeof(bstr) || sizeof(e) != sizeof(char **)) return 3;
    e[-1][1] = 'z';
    if (t0[1] != 'z') return 4;
    if (third(tab, 1) != 'c') return 5;
    s = &e;
    if ((*s)[0][2] != 'c') return 6;
    nodes[1].v = 77;
    refs[0] = nodes;
    refs[1] = nodes + 1;
    if (value(refs, 1) != 77) return 7;
    return 0;
}

int value(reflist r, int i) { return r[i]->v; }
