/* Members of elements of banked arrays of structures (member arrays at a variable index, a
   structure member) read and written in called functions, and a structure member copied. */
struct entry { char name[4]; unsigned char score[4]; int v[3]; };
banked struct entry table[4];
struct pl { int x; int y; };
struct slot { char n; struct pl pl; };
banked struct slot slots[3];
banked struct entry one;
int peek(int i) { unsigned char tmp; tmp = table[i].score[3]; return tmp; }
int peekv(int i, int j) { return table[i].v[j]; }
void pokev(int i, int j, int v) { table[i].v[j] = v; }
void place(int s, int x) { struct pl cur; cur.x = x; cur.y = x + 1; slots[s].pl = cur; }
int main()
{
    int j;
    table[1].score[3] = 0x50;
    if (peek(1) != 0x50) return 1;
    pokev(2, 1, 1234);
    if (peekv(2, 1) != 1234 || table[2].v[1] != 1234) return 2;
    j = 2;
    one.v[j] = 77;
    one.name[3] = 'q';
    if (one.v[2] != 77 || one.v[j] != 77 || one.name[3] != 'q') return 3;
    place(1, 11);
    if (slots[1].pl.x != 11 || slots[1].pl.y != 12) return 4;
    slots[2].pl = slots[1].pl;
    if (slots[2].pl.y != 12) return 5;
    return 0;
}
