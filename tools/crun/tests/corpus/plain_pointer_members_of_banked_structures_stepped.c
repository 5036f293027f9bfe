/* a plain pointer member of a banked structure (named, an element) is stepped in its two-byte
   slot (++, --, +=, -=, *x.p++ = v): the member after it keeps its value. */
struct s { char *p; int k; };

banked struct s bs;
banked struct s arr[2];
char buf[8] = "abcdefg";

int main()
{
    bs.k = 4;
    bs.p = buf;
    bs.p++;
    if (*bs.p != 'b') return 1;
    ++bs.p;
    if (*bs.p != 'c') return 2;
    bs.p += 2;
    if (*bs.p != 'e') return 3;
    *bs.p++ = 'Z';
    if (buf[4] != 'Z') return 4;
    if (*bs.p != 'f') return 5;
    bs.p--;
    bs.p -= 1;
    if (*bs.p != 'd') return 6;
    if (bs.k != 4) return 7;
    arr[1].k = 9;
    arr[0].k = 8;
    arr[1].p = buf;
    arr[1].p++;
    arr[1].p += 2;
    *arr[1].p++ = 'Q';
    if (buf[3] != 'Q') return 8;
    if (*arr[1].p != 'Z') return 9;
    if (arr[1].k != 9 || arr[0].k != 8) return 10;
    if (arr[1].p - buf != 4) return 11;
    return 0;
}
