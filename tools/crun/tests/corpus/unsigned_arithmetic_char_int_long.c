/* unsigned char, unsigned int and unsigned long: division, modulo and wrap-around stay unsigned. */
unsigned char uc = 200, ud = 7;
unsigned int ui = 60000, uj = 7;
unsigned long ul = 4000000000L, um = 7L;

int main()
{
    if (uc / ud != 28) return 1;
    if (uc % ud != 4) return 2;
    if (ui / uj != 8571) return 3;
    if (ui % uj != 3) return 4;
    if (ul / um != 571428571L) return 5;
    if (ul % um != 3L) return 6;
    ui = 0;
    ui = ui - 1;
    if (ui != 65535) return 7;
    if (ui / 2 != 32767) return 8;
    ul = 0L;
    ul = ul - 1L;
    if (ul / 2L != 2147483647L) return 9;
    return 0;
}
