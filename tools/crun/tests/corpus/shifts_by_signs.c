/* shifts: >> of a signed value is arithmetic, of an unsigned one logical; << wraps; counts
   from variables; char, int and long. */
int i = -16, j = 16384;
unsigned int u = 65520;
long l = -65536L;
unsigned long ul = 4294901760L;
char c = -16;
unsigned char uc = 240;
int n = 2;

int main()
{
    if ((i >> 2) != -4) return 1;
    if ((u >> 2) != 16380) return 2;
    if ((j << 1) != -32768) return 3;
    if ((j << 2) != 0) return 4;
    if ((i >> n) != -4) return 5;
    if ((l >> 8) != -256L) return 6;
    if ((ul >> 8) != 16776960L) return 7;
    if ((l << 15) != -2147483647L - 1L) return 8;
    if ((c >> 2) != -4) return 9;
    if ((uc >> 2) != 60) return 10;
    if ((i >> 15) != -1) return 11;
    if ((1L << 31) >= 0L) return 12;
    return 0;
}
