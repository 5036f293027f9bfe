/* text and records reached through near pointers to constant data, their functions declared
   by prototypes before their definitions; the pointers measured by their type names and read
   through a cast */
struct node { int k; };
int f1(near const char *s);
int f2(struct node const near *s);
int f3(near const struct node *s);
int f4(const near char *s);
int f1(near const char *s) { return s[1]; }
int f2(struct node const near *s) { return s->k; }
int f3(near const struct node *s) { return s->k + 1; }
int f4(const near char *s) { return s[0]; }
int main()
{
    struct node nd;
    near const char *p = "AB";
    struct node const near *q = &nd;
    nd.k = 5;
    if (f1(p) != 'B') return 1;
    if (f2(q) != 5) return 2;
    if (f3(q) != 6) return 3;
    if (f4(p) != 'A') return 4;
    if (sizeof(near const char *) != sizeof p) return 5;
    if (sizeof(struct node const near *) != sizeof q) return 6;
    if (*(near const char *)p != 'A') return 7;
    return 0;
}
