/* an extern declaration in an inner block names the file's object only to that block's end:
   the local (automatic or static) of the enclosing block is seen again after it */
int level = 1;
int total;

int count_up(int n)
{
    int level = 100;
    static int total = 50;
    int i;
    for (i = 0; i < n; i++) {
        extern int level;
        extern int total;
        level = level + 1;
        total = total + level;
    }
    if (level != 100) return -1;
    total = total + 1;
    {
        int level = 7;
        {
            extern int level;
            if (level < 3) return -2;
        }
        if (level != 7) return -3;
    }
    return total;
}

int late_value()
{
    int later = 3;
    {
        extern int later;
        later = 40;
    }
    return later;
}

int later = 9;

int main()
{
    if (count_up(2) != 51) return 1;
    if (level != 3 || total != 5) return 2;
    if (count_up(1) != 52) return 3;
    if (level != 4 || total != 9) return 4;
    if (late_value() != 3) return 5;
    if (later != 40) return 6;
    return 0;
}
