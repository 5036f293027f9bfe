/* A function whose type is a typedef of a banked pointer returns the pointer with its bank byte,
   and the call reads all three bytes: the word of the typedef names the pointer's kind, not a
   banked function. */
typedef banked char *bstr;
banked char table[8];
bstr pick(int i);
bstr at(int i) { return table + i; }
bstr pick(int i) { return i ? &table[i] : table; }
int main()
{
    bstr p;
    banked char *q;
    table[3] = 42;
    p = at(3);
    if (*p != 42) return 1;
    q = pick(3);
    if (*q != 42) return 2;
    *pick(2) = 7;
    if (table[2] != 7) return 3;
    if (sizeof(at(0)) != sizeof(banked char *)) return 4;
    return 0;
}
