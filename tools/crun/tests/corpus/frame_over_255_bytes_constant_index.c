/* Stores and reloads elements near the end of large local arrays at constant indexes. */
int r;

void fill(void)
{
    int big[128];
    char c;
    int i;
    for (i = 0; i < 128; i++) big[i] = i + 1000;
    r = big[126];
}

int bytes(void)
{
    char big[300];
    int v;
    big[299] = 7;
    v = big[299];
    return v;
}

int main()
{
    fill();
    if (r != 1126) return 1;
    if (bytes() != 7) return 2;
    return 0;
}
