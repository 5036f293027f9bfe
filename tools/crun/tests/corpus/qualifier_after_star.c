/* const and volatile after a pointer's star qualify the pointer and change nothing else. */
struct s {
    int a;
};
struct s sv;
char c;
char *cp;
char * const *pp;
struct s *const sp = &sv;
char * volatile vp;

int first(char * const *q, struct s * const r)
{
    return **q + r->a;
}

int main()
{
    char * const lp = &c;
    struct s * const * spp;
    c = 5;
    sv.a = 7;
    cp = &c;
    pp = &cp;
    if (**pp != 5) return 1;
    if (sp->a != 7) return 2;
    vp = &c;
    if (*vp != 5) return 3;
    if (*lp != 5) return 4;
    spp = &sp;
    if ((*spp)->a != 7) return 5;
    if (first(pp, sp) != 12) return 6;
    return 0;
}
