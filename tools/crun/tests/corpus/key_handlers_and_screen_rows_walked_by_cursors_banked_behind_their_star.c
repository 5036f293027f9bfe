/* a key map of banked handlers walked by cursors declared with the word behind their star, and
   a screen of banked rows reached the same way */
typedef banked int (*handler)(int);
typedef banked unsigned char (*row)[4];

int up(int v) { return v + 1; }
int down(int v) { return v - 1; }
int wipe(int v) { return v * 0; }

banked const handler keys[3] = { up, down, wipe };
banked unsigned char screen[3][4];
row rows[2];

int press(const handler * banked k, int n, int v);
int total(row * banked r, int n);

int press(const handler * banked k, int n, int v)
{
    while (n-- > 0) v = (*k++)(v);
    return v;
}

int total(row * banked r, int n)
{
    int s = 0, i;
    while (n-- > 0) {
        for (i = 0; i < 4; i++) s += (*r)[0][i];
        r++;
    }
    return s;
}

int main()
{
    const handler * banked k = keys;
    row * banked r = rows;
    int i;
    for (i = 0; i < 12; i++) screen[i / 4][i % 4] = i + 1;
    rows[0] = screen;
    rows[1] = screen + 2;
    if (press(k, 2, 5) != 5 || press(keys + 1, 1, 5) != 4) return 1;
    k += 2;
    if ((*k)(9) != 0 || k[-2](9) != 10) return 2;
    if (total(r, 2) != 10 + 42 || r[1][0][3] != 12) return 3;
    if (sizeof(k) != sizeof(rows[0]) || sizeof(*k) != sizeof(keys[0])) return 4;
    return 0;
}
