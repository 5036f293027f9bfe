/* c ? x : y takes the type an operation on x and y takes, whichever side a literal is on: two
   literals from 0 to 127 make a char, an unsigned char when one of them is hexadecimal (the
   dialect's rule for literals at char width; in C both are ints, and ~ of the result would be
   negative). Found by crandom. */
unsigned char z;
unsigned int u;
int i;
int main()
{
    z = 0;
    u = ~(z == 4 ? 57 : 0x18);
    if (u != 231) return 1;
    u = ~(z == 0 ? 0x18 : 57);
    if (u != 231) return 2;
    u = ~(z == 4 ? 57 : 24);
    if (u != 65511) return 3;
    i = (z ? 57 : 0x18) - 100;
    if (i != 180) return 4;
    i = (z ? 0x18 : 57) - 100;
    if (i != 213) return 5;
    i = (z ? 5 : 0x40) >> 1;
    if (i != 32) return 6;
    return 0;
}
