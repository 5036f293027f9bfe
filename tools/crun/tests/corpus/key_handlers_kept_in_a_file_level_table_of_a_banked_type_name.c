/* A key map of banked handlers kept in a table declared through the handler's type name at file
   level: the entries are written, read, indexed and called, and a function hands out their
   addresses, which a plain pointer to handlers steps over. */
typedef banked int (*handler)(int);

banked int sq(int v) { return v * v; }
banked int dbl(int v) { return v + v; }
int inc(int v) { return v + 1; }

handler keymap[4];

handler *at(int k) { return &keymap[k]; }

int main()
{
    handler *p;
    handler h;
    int i, s;

    keymap[0] = inc;
    keymap[1] = dbl;
    keymap[2] = sq;
    keymap[3] = dbl;
    if ((*at(1))(5) != 10) return 1;
    *at(2) = inc;
    if (keymap[2](4) != 5) return 2;
    s = 0;
    for (p = keymap; p < keymap + 4; p++) s += (*p)(3);
    if (s != 4 + 6 + 4 + 6) return 3;
    p = &keymap[1];
    p[1] = sq;
    if (keymap[2](4) != 16) return 4;
    if (p - keymap != 1) return 5;
    i = 3;
    h = keymap[i - 1];
    if (h(3) != 9 || keymap[i](7) != 14) return 6;
    keymap[i] = keymap[0];
    if (keymap[3] != (handler)inc || keymap[3](7) != 8) return 7;
    return 0;
}
