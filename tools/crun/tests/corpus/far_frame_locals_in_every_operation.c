/* locals and parameters beyond the reach of an 8-bit frame offset, used in every kind of operation */
struct pt { int x; int y; long w; };

int bump(int *p) { (*p)++; return *p; }
long lbump(long *p) { *p += 100000L; return *p; }

long work(long pa, int pb, char pc, unsigned char pd)
{
    int near1;
    long before[70];
    struct pt pts[20];
    char text[40];
    int i;
    long acc;
    unsigned int u;
    char c;
    long lv;
    int far_int;
    unsigned char far_uc;
    int *ip;
    near1 = 3;
    for (i = 0; i < 70; i++) before[i] = (long)i * 1000L;
    for (i = 0; i < 20; i++) { pts[i].x = i; pts[i].y = -i; pts[i].w = (long)i << 20; }
    for (i = 0; i < 40; i++) text[i] = (char)('a' + i % 26);
    acc = 0;
    far_int = 1000;
    far_uc = 250;
    lv = 70000L;
    u = 65000;
    c = -5;
    /* increments and compound assignments of far locals */
    far_int++; ++far_int; far_int--; far_int += 10; far_int -= 3; far_int *= 2; far_int /= 4; far_int %= 300;
    far_uc++; far_uc += 3;
    lv++; lv <<= 2; lv >>= 1; lv |= 1; lv ^= 0x100L; lv &= ~2L;
    u += 1000; u >>= 1;
    c *= 3; c -= 1;
    /* far elements by constant and variable index */
    before[69] += before[68] - before[1];
    pts[19].w += pts[18].w;
    pts[19].x = pts[19].x * pts[18].y;
    text[39] = text[38] + 1;
    acc = before[69] + pts[19].w + pts[19].x + text[39] + far_int + far_uc + lv + u + c;
    /* addresses of far locals */
    ip = &far_int;
    bump(ip);
    bump(&pts[19].y);
    lbump(&lv);
    lbump(&before[69]);
    acc += far_int + pts[19].y + lv + before[69];
    /* far locals in conditions, ?:, switch, shifts */
    if (far_int > 100 && lv != 0 && far_uc == 254) acc += 1;
    acc += far_int > pb ? pa : pc;
    switch (far_int) {
    case 147: acc += 7; break;
    default: acc -= 7;
    }
    acc += lv >> far_uc % 8;
    acc += (long)pd << (far_int & 3);
    for (i = 0; i < 3; i++) acc += *(&before[60] + i);
    return acc + near1 + pa + pb + pc + pd;
}

int main()
{
    /* the value a host build of the same function gives (no step of it leaves 16 bits) */
    if (work(123456L, -77, -9, 200) != 39984632L) return 1;
    return 0;
}
