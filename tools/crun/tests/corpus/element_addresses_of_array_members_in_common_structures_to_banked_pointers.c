/* the address of an element of an array member of a structure in common memory ("&s.name[1]")
   goes to a banked pointer widened with the common bank byte, as the member's own name does:
   stored into a banked pointer, passed to a banked pointer parameter with a constant and a
   variable index, an element of a table member too; the callee reads and writes through it. */
struct entry {
    int id;
    char name[6];
    int score[3];
};

struct entry rec;
banked char *cursor;
banked int *best;

int letter(banked char *s) { return *s; }

void bump(banked int *v, int by) { *v += by; }

int main()
{
    int i = 2;
    rec.name[1] = 'k';
    rec.name[2] = 'm';
    rec.score[2] = 40;
    cursor = &rec.name[1];
    if (*cursor != 'k' || cursor[1] != 'm') return 1;
    *cursor = 'j';
    if (rec.name[1] != 'j') return 2;
    if (letter(&rec.name[1]) != 'j' || letter(&rec.name[i]) != 'm') return 3;
    best = &rec.score[i];
    bump(best, 2);
    bump(&rec.score[2], 1);
    bump(&rec.score[0], 5);
    if (rec.score[2] != 43 || rec.score[0] != 5 || rec.id != 0) return 4;
    return 0;
}
