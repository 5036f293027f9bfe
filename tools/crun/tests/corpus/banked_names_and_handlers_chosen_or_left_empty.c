/* A menu whose entries may have a banked name and a banked handler or none: a flag picks a
   name or the empty name of the entry's type, and a handler or the empty handler, by
   assignment, as an argument and as a result; a plain name beside the empty banked one is
   reached through the banked pointer all the same, and a plain pointer takes the empty name. */
typedef int (* banked action)(int);
typedef banked char *bname;
typedef far char *fname;
typedef near char *nname;
int grow(int v) { return v + 1; }
int twice(int v) { return v * 2; }
char plain_name[4];
banked char far_name[4];
int label_length(bname s, int extra)
{
    int n = 0;
    if (s == (bname)0) return extra;
    while (s[n]) n++;
    return n + extra;
}
int apply(action a, int v) { return a == (action)0 ? -1 : a(v); }
bname name_or_none(int k, char *p) { return k ? p : (bname)0; }
bname none_or_name(int k, bname s) { return k ? (bname)0 : s; }
int main(void)
{
    int on = 1, off = 0;
    char *p = plain_name;
    char **pp = &p;
    char local[2];
    bname far_one = far_name, s;
    action a;
    fname f;
    nname n;
    plain_name[0] = 'o'; plain_name[1] = 'k'; plain_name[2] = 0;
    far_name[0] = 'f'; far_name[1] = 'a'; far_name[2] = 'r'; far_name[3] = 0;
    local[0] = 'l'; local[1] = 0;
    a = on ? (action)0 : (action)0;
    if (a != (action)0) return 1;
    s = on ? (bname)0 : (bname)0;
    if (s != (bname)0) return 2;
    a = on ? grow : (action)0;
    if (a(1) != 2) return 3;
    a = off ? grow : (action)0;
    if (a) return 4;
    a = off ? (action)0 : twice;
    if (a == (action)0 || a(5) != 10) return 5;
    s = on ? p : (bname)0;
    if (s[1] != 'k') return 6;
    s = off ? (bname)0 : p;
    if (s[0] != 'o') return 7;
    s = off ? (bname)0 : *pp;
    if (s[1] != 'k') return 8;
    s = off ? (bname)0 : far_one;
    if (s[2] != 'r') return 9;
    s = on ? far_one : (bname)0;
    if (s[0] != 'f') return 10;
    if (label_length(on ? (bname)0 : (bname)0, 7) != 7) return 11;
    if (label_length(off ? (bname)0 : far_one, 1) != 4) return 12;
    if (label_length(off ? (bname)0 : p, 0) != 2) return 13;
    if (label_length(on ? p : (bname)0, 2) != 4) return 14;
    if (apply(on ? (action)0 : (action)0, 3) != -1) return 15;
    if (apply(on ? grow : (action)0, 3) != 4) return 16;
    if (apply(off ? (action)0 : twice, 3) != 6) return 17;
    if (name_or_none(1, p)[0] != 'o' || name_or_none(0, p) != (bname)0) return 18;
    if (none_or_name(1, far_one) != (bname)0 || none_or_name(0, far_one)[1] != 'a') return 19;
    f = on ? (fname)0 : (fname)0;
    if (f != (fname)0) return 20;
    f = off ? (fname)0 : p;
    if (f[1] != 'k') return 21;
    n = on ? (nname)0 : (nname)0;
    if (n != (nname)0) return 22;
    n = off ? (nname)0 : (nname)local;
    if (n[0] != 'l') return 23;
    if ((on ? (bname)0 : far_one) != (bname)0) return 24;
    if ((off ? (bname)0 : far_one) != far_one) return 25;
    p = on ? (bname)0 : (bname)0;
    if (p != 0) return 26;
    return 0;
}
