/* A table of constants written with a minus before a negative number, divided, taken modulo
   or shifted: each element holds the value C gives it. */
long limits[3] = {(-((-30222)) % 0xE2A8), -(-7) / 2, 1};
unsigned char bytes[3] = {((-((-91)) % 0xAD) >> 9), -(-200) >> 1, (-(-9)) % 4};
int steps[4] = {-(-100) / 7, ~(-8) >> 1, -(-(-5)) * 3, 1 - -(-4)};

int main()
{
    if (limits[0] != 30222L) return 1;
    if (limits[1] != 3L) return 2;
    if (bytes[0] != 0) return 3;
    if (bytes[1] != 100) return 4;
    if (bytes[2] != 1) return 5;
    if (steps[0] != 14) return 6;
    if (steps[1] != 3) return 7;
    if (steps[2] != -15) return 8;
    if (steps[3] != -3) return 9;
    return 0;
}
