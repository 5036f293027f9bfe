/* signed and unsigned int relations where the sign bit decides. */
int lo = -32768, hi = 32767, m1 = -1, one = 1;
unsigned int ubig = 65535, uone = 1;

int main()
{
    if (!(lo < hi)) return 1;
    if (hi < lo) return 2;
    if (!(m1 < one)) return 3;
    if (!(ubig > uone)) return 4;
    if (ubig <= uone) return 5;
    if (!(lo <= lo) || lo < lo || !(lo >= lo)) return 6;
    if (!(hi > -1)) return 7;
    if (!(ubig >= 32768)) return 8;
    return 0;
}
