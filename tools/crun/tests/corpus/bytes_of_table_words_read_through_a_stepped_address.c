/* The bytes of a word in a table, read through the table's address stepped to the word and
   cast to a byte pointer: each byte is a char value, widened where an int takes it, never the
   address it was read through. */
int words[4] = { 0x0102, 0x0304, 0x1234, 0x7F80 };
long totals[2] = { 0x01020304L, 0x05060708L };
near int nearby[2] = { 0x3132, 0x3334 };
struct frame { int kind; int cells[3]; } fr = { 9, { 0x0A0B, 0x0C0D, 0x0E0F } };

int low_byte(int v)
{
    return v & 0xFF;
}

int sum_bytes(int first, int second)
{
    return first + second;
}

int main()
{
    int local[3];
    int k = 1;
    int n;
    long l;
    local[0] = 0x2122;
    local[1] = 0x2324;
    local[2] = 0x2526;
    if (low_byte(((char *)(words + 1))[0]) != 0x04)
        return 1;
    if (low_byte(((unsigned char *)(words + 2))[1]) != 0x12)
        return 2;
    if (low_byte(((char *)(local + 1))[0]) != 0x24)
        return 3;
    if (low_byte(*(char *)(local + 2)) != 0x26)
        return 4;
    if (sum_bytes(((unsigned char *)(words + 2))[0], ((unsigned char *)(words + 2))[1]) != 0x46)
        return 5;
    n = ((char *)(words + 1))[0];
    if (n != 4)
        return 6;
    n = ((char *)(words + 1))[0] + 1;
    if (n != 5)
        return 7;
    n = k ? ((unsigned char *)(words + 3))[0] : n;
    if (n != 0x80)
        return 8;
    if (((unsigned char *)(words + 3))[1] != 0x7F)
        return 9;
    if (((char *)(words + 1))[k] != 3)
        return 10;
    if (low_byte(((char *)(fr.cells + 1))[0]) != 0x0D)
        return 11;
    l = ((unsigned char *)(totals + 1))[0];
    if (l != 8)
        return 12;
    ((unsigned char *)(words + 1))[1] = 0x55;
    if (words[1] != 0x5504)
        return 13;
    if (low_byte(((char *)(local + k))[1]) != 0x23)
        return 14;
    if (low_byte(((char *)(nearby + 1))[0]) != 0x34)
        return 15;
    return 0;
}
