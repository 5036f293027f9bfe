/* a plain unsigned char variable against literals from 128 to 255, every relation. */
unsigned char u = 200, v = 255, w = 128;

int main()
{
    if (u != 200) return 1;
    if (!(u == 200)) return 2;
    if (u < 150) return 3;
    if (!(u > 150)) return 4;
    if (!(u <= 200) || !(u >= 200)) return 5;
    if (v != 255) return 6;
    if (w != 128) return 7;
    if (!(v > w)) return 8;
    if (u > 250) return 9;
    return 0;
}
