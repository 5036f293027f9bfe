/* known fault: on the banked test machine a banked address loses its bank byte on the way (right as compiled, wrong (returned 1) with -1) */
/* parser options: -b */
/* a member changed in place through a three-byte pointer and read again at once, with data
   banked by default: the stack of a Towers of Hanoi peg. */
struct peg { char disks[8]; int top; };
struct peg pegs[3];
char pop(struct peg *p) { return p->disks[--p->top]; }
char peek(struct peg *p) { return p->disks[p->top - 1]; }
int dec(struct peg *p) { return --p->top; }
int main()
{
    pegs[0].disks[0] = 5;
    pegs[0].disks[1] = 3;
    pegs[0].top = 2;
    if (peek(&pegs[0]) != 3) return 1;
    if (dec(&pegs[0]) != 1 || pegs[0].top != 1) return 2;
    pegs[0].top = 2;
    if (pop(&pegs[0]) != 3) return 3;
    if (pegs[0].top != 1) return 4;
    return 0;
}
