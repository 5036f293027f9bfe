/* A parameter of a type name for a banked pointer over banked pointers ("typedef banked bstr
   *blink;") keeps both levels as an object of it does: "*cur" is a banked char pointer, read
   and stored whole through the banked parameter, and "&cur" of a banked char pointer passes. */
typedef banked char *bstr;
typedef banked bstr *blink;
banked char out[8];

void put(blink cur, char c)
{
    banked char *p = *cur;
    *p++ = c;
    *cur = p;
}

int advance(blink cur, int n)
{
    *cur = *cur + n;
    return sizeof(*cur);
}

int main()
{
    banked char *cur = out;
    blink link = &cur;
    put(&cur, 'a');
    put(link, 'b');
    if (advance(&cur, 2) != sizeof(bstr)) return 1;
    put(link, 'c');
    if (out[0] != 'a' || out[1] != 'b' || out[4] != 'c') return 2;
    return cur != out + 5;
}
