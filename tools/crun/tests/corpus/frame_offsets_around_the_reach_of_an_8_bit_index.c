/* locals and parameters whose frame offsets straddle the reach of an 8-bit index */
long sink;
/* Puts locals and parameters of several sizes through the same steps as its five siblings, which
   differ only in the length of pad. An edit to the arithmetic must be made in all six, since main
   expects one result from them. */
long at_250(char pc, int pi, long pl)
{
    char c;
    int i;
    long l;
    unsigned char uc;
    char pad[250];
    int *ip;
    long *lp;
    pad[0] = 1;
    pad[249] = 2;
    c = pc; i = pi; l = pl; uc = 200;
    /* uc goes from 200 to 201, still within an unsigned char, and the shift on the next line drops
       the low bit to leave 100. */
    c++; i++; l++; uc++;
    c += 3; i -= 5; l *= 3; uc >>= 1;
    /* The parameters are written as well as read: 9, 1000 and 70000 become 8, 1007 and 69991. */
    pc--; pi += 7; pl -= 9;
    /* The last additions to i and l go through their addresses, so the reads below must see the
       stored values: 997 and 210004. */
    ip = &i; lp = &l;
    *ip += 1; *lp += 1;
    /* sink confirms the comparisons apart from the sum; c is 13 by now, and the last byte of pad
       must still hold 2. */
    if (c > 10 && i != 0 && l >= 3 && uc == 100 && pad[249] == 2) sink = 1;
    /* For 9, 1000 and 70000 this is 13 + 997 + 210004 + 100 + 8 + 1007 + 69991 + 1 + 2, then 1 and
       2 for the two true comparisons, 282126 in all. */
    return c + i + l + uc + pc + pi + pl + pad[0] + pad[249] + (l > pl ? 1 : 0) + (i < pi ? 2 : 0);
}
/* pad has one byte more than in at_250, and the index of its last byte moves with it. */
long at_251(char pc, int pi, long pl)
{
    char c;
    int i;
    long l;
    unsigned char uc;
    char pad[251];
    int *ip;
    long *lp;
    pad[0] = 1;
    pad[250] = 2;
    c = pc; i = pi; l = pl; uc = 200;
    c++; i++; l++; uc++;
    c += 3; i -= 5; l *= 3; uc >>= 1;
    pc--; pi += 7; pl -= 9;
    ip = &i; lp = &l;
    *ip += 1; *lp += 1;
    if (c > 10 && i != 0 && l >= 3 && uc == 100 && pad[250] == 2) sink = 1;
    return c + i + l + uc + pc + pi + pl + pad[0] + pad[250] + (l > pl ? 1 : 0) + (i < pi ? 2 : 0);
}
long at_252(char pc, int pi, long pl)
{
    char c;
    int i;
    long l;
    unsigned char uc;
    char pad[252];
    int *ip;
    long *lp;
    pad[0] = 1;
    pad[251] = 2;
    c = pc; i = pi; l = pl; uc = 200;
    c++; i++; l++; uc++;
    c += 3; i -= 5; l *= 3; uc >>= 1;
    pc--; pi += 7; pl -= 9;
    ip = &i; lp = &l;
    *ip += 1; *lp += 1;
    if (c > 10 && i != 0 && l >= 3 && uc == 100 && pad[251] == 2) sink = 1;
    return c + i + l + uc + pc + pi + pl + pad[0] + pad[251] + (l > pl ? 1 : 0) + (i < pi ? 2 : 0);
}
/* The marks in the first and last byte of pad enter the sum, so a stray write over either one
   would show in the result. */
long at_253(char pc, int pi, long pl)
{
    char c;
    int i;
    long l;
    unsigned char uc;
    char pad[253];
    int *ip;
    long *lp;
    pad[0] = 1;
    pad[252] = 2;
    c = pc; i = pi; l = pl; uc = 200;
    c++; i++; l++; uc++;
    c += 3; i -= 5; l *= 3; uc >>= 1;
    pc--; pi += 7; pl -= 9;
    ip = &i; lp = &l;
    *ip += 1; *lp += 1;
    if (c > 10 && i != 0 && l >= 3 && uc == 100 && pad[252] == 2) sink = 1;
    return c + i + l + uc + pc + pi + pl + pad[0] + pad[252] + (l > pl ? 1 : 0) + (i < pi ? 2 : 0);
}
long at_254(char pc, int pi, long pl)
{
    char c;
    int i;
    long l;
    unsigned char uc;
    char pad[254];
    int *ip;
    long *lp;
    pad[0] = 1;
    pad[253] = 2;
    c = pc; i = pi; l = pl; uc = 200;
    c++; i++; l++; uc++;
    c += 3; i -= 5; l *= 3; uc >>= 1;
    pc--; pi += 7; pl -= 9;
    ip = &i; lp = &l;
    *ip += 1; *lp += 1;
    if (c > 10 && i != 0 && l >= 3 && uc == 100 && pad[253] == 2) sink = 1;
    return c + i + l + uc + pc + pi + pl + pad[0] + pad[253] + (l > pl ? 1 : 0) + (i < pi ? 2 : 0);
}
/* The longest pad of the six; its last index, 254, must match in the store, the test and the sum. */
long at_255(char pc, int pi, long pl)
{
    char c;
    int i;
    long l;
    unsigned char uc;
    char pad[255];
    int *ip;
    long *lp;
    pad[0] = 1;
    pad[254] = 2;
    c = pc; i = pi; l = pl; uc = 200;
    c++; i++; l++; uc++;
    c += 3; i -= 5; l *= 3; uc >>= 1;
    pc--; pi += 7; pl -= 9;
    ip = &i; lp = &l;
    *ip += 1; *lp += 1;
    if (c > 10 && i != 0 && l >= 3 && uc == 100 && pad[254] == 2) sink = 1;
    return c + i + l + uc + pc + pi + pl + pad[0] + pad[254] + (l > pl ? 1 : 0) + (i < pi ? 2 : 0);
}
/* sink is cleared before a call so that a 1 left by the previous one cannot pass. The exit code
   names the variant that failed: 7 for a pad of 250 bytes up to 12 for 255. */
int main()
{
    sink = 0;
    if (at_250(9, 1000, 70000L) != 282126L || sink != 1) return 7;
    sink = 0;
    if (at_251(9, 1000, 70000L) != 282126L || sink != 1) return 8;
    sink = 0;
    if (at_252(9, 1000, 70000L) != 282126L || sink != 1) return 9;
    sink = 0;
    if (at_253(9, 1000, 70000L) != 282126L || sink != 1) return 10;
    sink = 0;
    if (at_254(9, 1000, 70000L) != 282126L || sink != 1) return 11;
    sink = 0;
    if (at_255(9, 1000, 70000L) != 282126L || sink != 1) return 12;
    return 0;
}
