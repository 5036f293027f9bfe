/* A pointer to function returning a banked pointer type name is the model's code pointer; the
   pointer a call through it returns is banked, read whole with its bank byte: an object, a
   local, a member and a table of them. */
typedef banked char *bstr;
typedef int (*plain_fn)(int);

banked char text[6];

bstr at(int i) { return text + i; }
bstr last(int i) { return text + 5 - i; }

bstr (*gpick)(int);
struct ops { int k; bstr (*pick)(int); int z; } o;
bstr (*table[2])(int) = { at, last };

int main()
{
    bstr (*lp)(int);
    bstr w;
    int i;
    for (i = 0; i < 6; i++) text[i] = (char)('a' + i);
    if (sizeof(gpick) != sizeof(plain_fn)) return 1;
    if (sizeof(o.pick) != sizeof(plain_fn)) return 2;
    gpick = at;
    w = gpick(2);
    if (*w != 'c') return 3;
    o.k = 4; o.pick = last; o.z = 9;
    if (*o.pick(1) != 'e' || o.k != 4 || o.z != 9) return 4;
    lp = gpick;
    w = lp(3);
    *w = 'X';
    if (text[3] != 'X') return 5;
    if (*table[1](0) != 'f' || *table[0](1) != 'b') return 6;
    return 0;
}
