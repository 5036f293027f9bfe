/* Objects declared far are reached through their bank entries, and functions declared far are
   called through theirs (with a char argument in its register). On the test machine's single
   bank the values are those of plain objects. */
far int bx;
far char bc;
far long bl;
int plain;

far int twice(int a) { return a + a; }
far int with_char(char c, int x) { return x - c; }
far long widen(int a) { return 70000L + a; }

int main()
{
    int r;
    bx = 5;
    bc = -3;
    bl = 100000L;
    plain = 1;
    if (bx != 5) return 1;
    if (bc != -3) return 2;
    if (bl != 100000L) return 3;
    r = twice(bx);
    if (r != 10) return 4;
    bx = bx + twice(3);
    if (bx != 11) return 5;
    if (with_char(bc, 10) != 13) return 6;
    if (widen(bx) != 70011L) return 7;
    bx++;
    if (bx != 12 || plain != 1) return 8;
    return 0;
}
