/* The two values of ?: meet by the usual arithmetic conversions: an unsigned char with an int
   is a signed int, an unsigned int with a long a signed long, a signed with an unsigned char
   an int. */
unsigned char uc = 200;
char c = -1;
int i = -10;
unsigned u = 3;
long l = -1L;
int t = 1, f = 0;

int main()
{
    long r;
    if (!((f ? u : l) < 0)) return 1;
    r = (f ? uc : i) / 2;
    if (r != -5L) return 2;
    r = (t ? c : uc);
    if (r != -1L) return 3;
    r = (f ? c : uc);
    if (r != 200L) return 4;
    r = (t ? u : i);            /* unsigned int: 3 */
    if (r != 3L) return 5;
    r = (f ? u : i);            /* -10 as an unsigned int */
    if (r != 65526L) return 6;
    return 0;
}
