/* long string literals, static local tables, local strings and a table of 40 function pointers */
int slen(char *s) { int n; n = 0; while (*s++) n++; return n; }
/* 26 full alphabets (676 letters) and a 24-letter tail make 700, so index 699 holds 'x', and index
   256 (256 % 26 = 22) holds 'w'. */
char *long_text = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwx";
/* 27 alphabets and 8 letters make 710; the last 10 bytes are filled with zeros, which end the
   string. */
char big_buf[720] = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefgh";

/* Each fN returns x * (N % 7 + 1) + N, so neighbouring functions multiply by different factors. */
int f0(int x) { return x + 0; }
int f1(int x) { return x * 2 + 1; }
int f2(int x) { return x * 3 + 2; }
int f3(int x) { return x * 4 + 3; }
int f4(int x) { return x * 5 + 4; }
int f5(int x) { return x * 6 + 5; }
int f6(int x) { return x * 7 + 6; }
int f7(int x) { return x * 1 + 7; }
int f8(int x) { return x * 2 + 8; }
int f9(int x) { return x * 3 + 9; }
int f10(int x) { return x * 4 + 10; }
int f11(int x) { return x * 5 + 11; }
int f12(int x) { return x * 6 + 12; }
int f13(int x) { return x * 7 + 13; }
int f14(int x) { return x * 1 + 14; }
int f15(int x) { return x * 2 + 15; }
int f16(int x) { return x * 3 + 16; }
int f17(int x) { return x * 4 + 17; }
int f18(int x) { return x * 5 + 18; }
int f19(int x) { return x * 6 + 19; }
int f20(int x) { return x * 7 + 20; }
int f21(int x) { return x * 1 + 21; }
int f22(int x) { return x * 2 + 22; }
int f23(int x) { return x * 3 + 23; }
int f24(int x) { return x * 4 + 24; }
int f25(int x) { return x * 5 + 25; }
int f26(int x) { return x * 6 + 26; }
int f27(int x) { return x * 7 + 27; }
int f28(int x) { return x * 1 + 28; }
int f29(int x) { return x * 2 + 29; }
int f30(int x) { return x * 3 + 30; }
int f31(int x) { return x * 4 + 31; }
int f32(int x) { return x * 5 + 32; }
int f33(int x) { return x * 6 + 33; }
int f34(int x) { return x * 7 + 34; }
int f35(int x) { return x * 1 + 35; }
int f36(int x) { return x * 2 + 36; }
int f37(int x) { return x * 3 + 37; }
int f38(int x) { return x * 4 + 38; }
int f39(int x) { return x * 5 + 39; }
/* Slot N must hold fN for the sum in main to come out. The empty parameter list leaves arguments
   unchecked, so a caller has to pass exactly one int. */
int (*table[40])() = {f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39};

int counted(int k)
{
    /* Starts as zeros and keeps its counts between calls; k must lie in 0 to 299. */
    static int calls[300];
    static long weights[10] = { 1L, 10L, 100L, 1000L, 10000L, 100000L, 1000000L, 10000000L, 100000000L, 1000000000L };
    calls[k]++;
    /* The weight adds 1, 10 or 100 when k ends in 0, 1 or 2, and otherwise 0, so 257 and 9 give
       the bare count. */
    return calls[k] + (int)(weights[k % 10] % 1000);
}

int local_strings(void)
{
    char local[300];
    char *msgs[5];
    int i, n;
    msgs[0] = "first message";
    msgs[1] = "second, a bit longer message";
    msgs[2] = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqr";
    msgs[3] = "";
    msgs[4] = "x";
    n = 0;
    for (i = 0; i < 5; i++) n += slen(msgs[i]);
    /* i % 200 starts the 200-letter message again before its terminator is reached; local[250]
       gets letter 50, a 'y'. */
    for (i = 0; i < 299; i++) local[i] = msgs[2][i % 200];
    local[299] = 0;
    /* The messages give 13 + 28 + 200 + 0 + 1 = 242, local gives 299 and 'y' - 'a' gives 24, 565
       together. */
    return n + slen(local) + local[250] - 'a';
}

int main()
{
    int i;
    long s;
    if (slen(long_text) != 700) return 1;
    if (long_text[699] != 'x' || long_text[256] != 'w') return 2;
    if (slen(big_buf) != 710 || big_buf[709] != 'h' || big_buf[715] != 0) return 3;
    s = 0;
    /* Slot i is called with i: the added numbers come to 780 and the products i * (i % 7 + 1) to
       3085, 3865 in all. */
    for (i = 0; i < 40; i++) s += (*table[i])(i);
    if (s != 3865L) return 4;
    /* Five calls raise calls[257] to 5, so the next one returns 6, while calls[9] is still
       untouched. */
    for (i = 0; i < 5; i++) counted(257);
    if (counted(257) != 6) return 5;
    if (counted(9) != 1) return 6;
    if (local_strings() != 565) return 7;
    return 0;
}
