/* An index written before its array or pointer (2[a], i[p]) names the same element as a[2]:
   read, stored, stepped and compound-assigned, of every element type, through a pointer, a
   call's value, a member array and a row of an array of arrays; a digit table is looked up so. */
struct rec { int m; long l; char name[4]; };
struct rec recs[3];
int ia[4];
long la[3];
char hex[17] = "0123456789abcdef";
unsigned char ua[3];
int grid[3][4];

int *cells() { return ia; }

/* The hex digits of v into out, most significant first. */
void to_hex(unsigned v, char *out)
{
    int i;
    for (i = 3; i >= 0; i--) {
        i[out] = (v & 15)[hex];
        v >>= 4;
    }
    4[out] = 0;
}

int main()
{
    int k;
    int *p;
    char buf[6];
    k = 1;
    1[ia] = 5;
    k[ia] += 2;
    (k + 1)[ia] = k[ia] * 2;
    if (ia[1] != 7 || ia[2] != 14) return 1;
    k[ia]++;
    --(k + 1)[ia];
    if (ia[1] != 8 || ia[2] != 13) return 2;
    2[la] = 70000L;
    k[la] = 2[la] + 1;
    if (la[1] != 70001L) return 3;
    0[ua] = 250;
    0[ua] += 10;
    if (ua[0] != 4) return 4;
    p = ia;
    if (k[p] != 8 || 3[p] != 0) return 5;
    3[p] = -1;
    if (ia[3] != -1) return 6;
    if (2[cells()] != 13) return 7;
    k[cells()] -= 8;
    if (ia[1] != 0) return 8;
    1[recs].m = 9;
    k[recs].l = 5L;
    2[recs].name[1] = 'q';
    1[recs[2].name] += 1;
    if (recs[1].m != 9 || recs[1].l != 5L || recs[2].name[1] != 'r') return 9;
    k[grid][2] = 12;
    if (grid[1][2] != 12 || 2[k[grid]] != 12) return 10;
    to_hex(0xBEEF, buf);
    if (buf[0] != 'b' || buf[1] != 'e' || buf[2] != 'e' || buf[3] != 'f' || buf[4] != 0) return 11;
    if (&k[ia] != &ia[1]) return 12;
    return 0;
}
