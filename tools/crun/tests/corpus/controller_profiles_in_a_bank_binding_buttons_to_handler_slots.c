/* game controller profiles: each button of a profile points to a slot in a table of handlers, so
   that rebinding a slot changes every profile using it; the profiles lie in a bank, one set up
   by its initializer and one by assignments, and a frame of button presses is dispatched
   through them and scored. */
#define BUTTONS 4

typedef int (*handler)(int);

struct profile {
    char *name;
    handler *buttons[BUTTONS];
    int presses;
};

int score;

int jump(int power) { score += power * 10; return 1; }
int duck(int power) { score -= power; return 2; }
int fire(int power) { score += 100; return 3; }
int idle(int power) { return 0; }
int shield(int power) { score += power; return 4; }

handler slots[4] = { jump, duck, fire, idle };

banked struct profile classic = { "classic", { &slots[0], &slots[1], &slots[2], &slots[3] }, 0 };
banked struct profile lefty;

/* presses one button of a profile: the handler its slot holds now */
int press(banked struct profile *pr, int button, int power)
{
    handler *slot = pr->buttons[button];
    pr->presses++;
    return (*slot)(power);
}

/* a frame of presses packed two bits a button, high pair first */
int frame(banked struct profile *pr, unsigned char packed, int power)
{
    int b, sum = 0;
    for (b = 0; b < BUTTONS; b++, packed <<= 2) sum += press(pr, (packed >> 6) & 3, power);
    return sum;
}

int slot_number(banked struct profile *pr, int button) { return pr->buttons[button] - slots; }

int main(void)
{
    int b;
    lefty.name = "lefty";
    for (b = 0; b < BUTTONS; b++) lefty.buttons[b] = &slots[BUTTONS - 1 - b];
    lefty.presses = 0;
    if (classic.presses != 0 || classic.name[0] != 'c') return 1;
    if (slot_number(&classic, 2) != 2 || slot_number(&lefty, 0) != 3) return 2;
    if (press(&classic, 0, 2) != 1 || score != 20) return 3;
    if (press(&lefty, 3, 2) != 1 || score != 40) return 4;
    if (frame(&classic, 0x1B, 1) != 6 || score != 149) return 5;     /* buttons 0 1 2 3 */
    slots[3] = shield;                                             /* rebinding reaches both */
    if (press(&classic, 3, 5) != 4 || press(&lefty, 0, 5) != 4 || score != 159) return 6;
    lefty.buttons[1] = classic.buttons[2];
    if (press(&lefty, 1, 0) != 3 || score != 259) return 7;
    if (classic.presses != 6 || lefty.presses != 3) return 8;
    if (lefty.buttons[1] != &slots[2] || classic.buttons[0] != slots) return 9;
    return 0;
}
