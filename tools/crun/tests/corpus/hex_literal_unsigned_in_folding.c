/* In this dialect a hexadecimal literal from 100h to 0FFFFh is an unsigned int: an expression
   folded at compile time has the value the same expression has at run time. */
int one = 1;
long l1, l2;

int main()
{
    l1 = one - 0x1234;
    l2 = 1 - 0x1234;
    if (l1 != l2) return 1;
    if (l2 != 60877L) return 2;
    l1 = -(0x1234);
    if (l1 != 60876L) return 3;
    l1 = 0xFFFF / 2;
    if (l1 != 32767L) return 4;
    l1 = 0x8000 >> 4;
    if (l1 != 0x800L) return 5;
    l1 = -2 / 0x100;
    if (l1 != 255L) return 6;
    return 0;
}
