/* the address of an element of an array on the frame at a variable index ("&a[i]") is a whole
   address of common memory where data pointers carry a bank byte: stored over a pointer whose
   bank byte was spoiled, passed, returned, in an initializer, in "?:" and compared with the same
   address reached otherwise; the element is reached through it. */
typedef banked char *bstr;
union bytes {
    bstr p;
    unsigned char b[sizeof(bstr)];
};
union bytes spoiled;

bstr spoil(void)
{
    return spoiled.p;
}

int bank_byte(bstr p)
{
    union bytes u;
    u.p = p;
    return sizeof(bstr) == 3 ? u.b[2] : 0;
}

bstr same(bstr p) { return p; }

int main()
{
    char a[4];
    int i = 1;
    bstr bp;
    spoiled.p = &a[1];
    if (sizeof(bstr) == 3) spoiled.b[2] ^= 1;
    bp = spoil();
    bp = &a[i];
    if (bank_byte(bp) != 0) return 1;
    if (bank_byte(&a[i]) != 0) return 2;
    if (bank_byte(same(&a[i])) != 0) return 3;
    {
        bstr q = &a[i];
        if (bank_byte(q) != 0 || q != a + 1) return 4;
    }
    bp = spoil();
    bp = i ? &a[i] : &a[0];
    if (bank_byte(bp) != 0 || bp != &a[1]) return 5;
    if (&a[i] != same(a + 1)) return 6;
    a[1] = 'x';
    bp = &a[i];
    *bp = 'y';
    if (a[1] != 'y') return 7;
    return 0;
}
