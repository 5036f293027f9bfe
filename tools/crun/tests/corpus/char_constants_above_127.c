/* Character constants from 128 to 255 have the value a (signed) char holding that byte has. */
int gi = '\377';
char gc = '\200';
int ga[3] = {'\xff', 1 - '\377', '\177'};
char c;
int i;
long l;

int main()
{
    if (gi != -1) return 1;
    if (gc != -128) return 2;
    if (ga[0] != -1) return 3;
    if (ga[1] != 2) return 4;
    if (ga[2] != 127) return 5;
    c = '\377';
    i = '\377';
    if (i != -1) return 6;
    i = c;
    if (i != '\377') return 7;
    i = '\200';
    if (i != -128) return 8;
    i = '\xff';
    if (i != -1) return 9;
    i = ~'\377';
    if (i != 0) return 10;
    l = '\377';
    if (l != -1L) return 11;
    i = c;
    switch (i) {
    case '\377':
        break;
    default:
        return 12;
    }
    return 0;
}
