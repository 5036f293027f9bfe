/* a small disassembler: a constant table of opcode records (code, mnemonic string, operand
   length, addressing form) is searched for each byte of a program copied into a bank, and the
   listing is written into a buffer in a bank; lookups return pointers to the constant records,
   which are kept, compared and stepped */
struct opcode {
    unsigned char code;
    const char *mnemonic;
    unsigned char operands;
    char form;              /* ' ' none, '#' immediate, 'a' absolute */
};

const struct opcode opcodes[] = {
    { 0xA9, "LDA", 1, '#' },
    { 0x8D, "STA", 2, 'a' },
    { 0xE8, "INX", 0, ' ' },
    { 0x4C, "JMP", 2, 'a' },
    { 0x60, "RTS", 0, ' ' },
    { 0x69, "ADC", 1, '#' }
};
const struct opcode unknown_op = { 0, "???", 0, ' ' };
const char hex_digits[16] = { '0', '1', '2', '3', '4', '5', '6', '7',
                              '8', '9', 'A', 'B', 'C', 'D', 'E', 'F' };

const unsigned char image[] = { 0xA9, 0x05, 0x69, 0x10, 0x8D, 0x00, 0x02, 0xE8, 0x60, 0x02 };
banked unsigned char program[sizeof image];
banked char listing[96];

typedef banked char *listing_at;

const struct opcode *find_opcode(unsigned char code)
{
    const struct opcode *op;
    for (op = opcodes; op < opcodes + sizeof opcodes / sizeof opcodes[0]; op++)
        if (op->code == code) return op;
    return &unknown_op;
}

listing_at put_hex(listing_at out, unsigned char b)
{
    *out++ = hex_digits[b >> 4];
    *out++ = hex_digits[b & 15];
    return out;
}

listing_at put_text(listing_at out, const char *s)
{
    while (*s) *out++ = *s++;
    return out;
}

int disassemble(banked unsigned char *code, int length, banked char *out)
{
    int at = 0, lines = 0;
    const struct opcode *op;
    while (at < length) {
        op = find_opcode(code[at]);
        out = put_text(out, op->mnemonic);
        if (op->form != ' ') {
            *out++ = ' ';
            if (op->form == '#') *out++ = '#';
            *out++ = '$';
            if (op->operands == 2) out = put_hex(out, code[at + 2]);
            out = put_hex(out, code[at + 1]);
        }
        *out++ = '\n';
        at += 1 + op->operands;
        lines++;
    }
    *out = 0;
    return lines;
}

int banked_equals(banked char *a, const char *b)
{
    while (*b && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

int main()
{
    const struct opcode *op, *adc;
    int n;

    for (n = 0; n < sizeof image; n++) program[n] = image[n];
    op = find_opcode(0x8D);
    if (op != &opcodes[1] || op->operands != 2 || op->mnemonic[1] != 'T') return 1;
    adc = find_opcode(0x69);
    if (adc - op != 4 || adc->form != '#') return 2;
    if (find_opcode(0xFF) != &unknown_op || find_opcode(0xFF)->mnemonic[0] != '?') return 3;
    if ((op + 2)->code != 0x4C) return 4;

    n = disassemble(program, 10, listing);
    if (n != 6) return 5;
    if (!banked_equals(listing, "LDA #$05\nADC #$10\nSTA $0200\nINX\nRTS\n???\n")) return 6;
    n = disassemble(program + 4, 3, listing + 40);
    if (n != 1 || !banked_equals(listing + 40, "STA $0200\n")) return 7;
    if (listing[0] != 'L' || listing[49] != '\n') return 8;
    return 0;
}
