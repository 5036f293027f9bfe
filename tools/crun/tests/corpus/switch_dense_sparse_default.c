/* switch: the compare chain (up to 3 cases), the case table (4 or more), sparse values, default. */
int classify(int v)
{
    switch (v) {
    case 1: return 10;
    case 2: return 20;
    case 3: return 30;
    case 4: return 40;
    case 1000: return 50;
    case -1: return 60;
    default: return 0;
    }
}

int small(int v)
{
    int r;
    r = 0;
    switch (v) {
    case 7: r = 1; break;
    case 9: r = 2;
    }
    return r;
}

int main()
{
    if (classify(1) != 10) return 1;
    if (classify(3) != 30) return 2;
    if (classify(4) != 40) return 3;
    if (classify(1000) != 50) return 4;
    if (classify(-1) != 60) return 5;
    if (classify(5) != 0) return 6;
    if (small(7) != 1) return 7;
    if (small(9) != 2) return 8;
    if (small(8) != 0) return 9;
    return 0;
}
