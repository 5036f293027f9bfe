/* unnamed bit fields lay out a device register: unsigned : 2 leaves two bits unused, int : 0
   and signed : 0 end the unit so that the next field begins a new one. (The same layout as
   unsigned short fields built with gcc on the host.) */
struct control {
    unsigned mode : 3;
    unsigned : 2;
    unsigned speed : 4;
    int : 0;
    unsigned ready : 1;
    unsigned : 6;
    unsigned level : 5;
    signed : 0;
    unsigned last : 2;
};

struct control reg;

int main()
{
    unsigned *word;
    if (sizeof(struct control) != 6)
        return 1;
    reg.mode = 5;
    reg.speed = 9;
    reg.ready = 1;
    reg.level = 17;
    reg.last = 3;
    word = (unsigned *)&reg;
    if (word[0] != 293)
        return 2;
    if (word[1] != 2177)
        return 3;
    if (word[2] != 3)
        return 4;
    if (reg.mode != 5 || reg.speed != 9 || reg.ready != 1 || reg.level != 17 || reg.last != 3)
        return 5;
    return 0;
}
