/* a choice between a banked pointer and an array stepped by an integer: the array's sum is
   the choice's value with the bank byte of the memory it lies in, whichever arm it is (under
   internal data the array lies in page zero, where the sum is computed before it is widened). */
banked char cached[3][8];
char fresh[8] = "fresh";
int nums[3] = { 10, 20, 30 };
banked int bn[3];

int main()
{
    banked char *p;
    banked int *bp;
    int i = 2;

    cached[1][2] = 'c';
    bn[1] = 7;
    p = i == 1 ? cached[i] : fresh + i;
    if (p != fresh + 2 || *p != 'e') return 1;
    p = i != 1 ? fresh + i : cached[1];
    if (*p != 'e') return 2;
    p = i == 1 ? cached[0] : fresh + 3;
    if (*p != 's') return 3;
    p = i == 2 ? cached[1] + i : fresh + i;
    if (*p != 'c') return 4;
    bp = i == 1 ? bn : nums + i;
    if (*bp != 30 || bp != &nums[2]) return 5;
    bp = i == 1 ? bn : &nums[i - 1];
    if (*bp != 20) return 6;
    i = 1;
    bp = i == 1 ? bn + i : nums + 2;
    if (*bp != 7) return 7;
    return 0;
}
