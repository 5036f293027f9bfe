/* A near or far pointer parameter has one kind in a prototype and in the definition, so a call
   before the definition passes what the definition reads. */
int pn(near char *p, int k);
int pf(far char *p, int k);

near char nb[2];
far char fb[2];

int main()
{
    nb[1] = 4;
    fb[1] = 6;
    if (pn(nb, 2) != 7) return 1;
    if (pf(fb, 3) != 9) return 2;
    return 0;
}

int pn(near char *p, int k) { return k == 2 ? 3 + p[1] : 1; }
int pf(far char *p, int k) { return k == 3 ? 3 + p[1] : 1; }
