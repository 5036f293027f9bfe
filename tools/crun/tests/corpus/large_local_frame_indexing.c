/* Locals past the reach of one index register: an element whose constant index is folded into
   its frame offset is read and written in the far form when the sum passes 255. */
int r;
char s;

int read_big()
{
    int big[128];
    char c;
    int i;
    for (i = 0; i < 128; i++) big[i] = i + 1000;
    c = 1;
    r = big[126];
    if (r != 1126) return 1;
    r = big[127];
    if (r != 1127) return 2;
    big[126] = 7;
    if (big[126] != 7) return 3;
    if (c != 1) return 4;
    return 0;
}

int read_chars()
{
    char big[300];
    int i;
    for (i = 0; i < 300; i++) big[i] = i;
    s = big[299];
    if (s != 43) return 1;     /* 299 as a char */
    big[298] = 5;
    if (big[298] != 5) return 2;
    big[299] = big[298] + 1;
    if (big[299] != 6) return 3;
    return 0;
}

int main()
{
    if (read_big()) return 1;
    if (read_chars()) return 2;
    return 0;
}
