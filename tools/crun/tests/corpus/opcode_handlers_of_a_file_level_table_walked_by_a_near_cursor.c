/* An interpreter whose opcode handlers lie in a table at file level, walked by a near cursor
   set through a cast of the table's name. Where the model keeps that table in a bank (banked
   code, -b) a near cursor cannot hold its address: the cast keeps the bank, and the compiler
   refuses to store it in the cursor, as it refuses the table's name. */
typedef int (*opcode)(int);

int increment(int v) { return v + 1; }
int doubled(int v) { return v * 2; }
int halved(int v) { return v / 2; }

opcode opcodes[3] = { increment, doubled, halved };

int main()
{
    opcode * near pc;
    int v = 5;

    pc = (opcode *)opcodes;
    v = (*pc++)(v);
    v = (*pc++)(v);
    if (v != 12) return 1;
    if (pc[-1](5) != 10) return 2;
    if ((*pc)(12) != 6) return 3;
    return 0;
}
