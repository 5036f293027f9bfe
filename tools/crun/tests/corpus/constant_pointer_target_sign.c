/* What a hexadecimal constant cast to a pointer points to has the pointer type's sign: the int
   at 0xC100 is signed, whatever the sign of the constant 0xC100. 0xC100 is free RAM. */
int main()
{
    long l;
    int i;

    *(int *)0xC100 = -2;
    l = *(int *)0xC100;
    if (l != -2) return 1;
    if (*(int *)0xC100 >= 0) return 2;
    *(char *)0xC102 = -3;
    i = *(char *)0xC102;
    if (i != -3) return 3;
    l = *(unsigned *)0xC100;
    if (l != 65534L) return 4;
    i = *(unsigned char *)0xC102;
    if (i != 253) return 5;
    if (*(int *)0xC100 / 2 != -1) return 6;
    return 0;
}
