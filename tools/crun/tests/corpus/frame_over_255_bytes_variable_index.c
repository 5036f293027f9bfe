/* a frame over 255 bytes: locals beyond it and elements by a variable index. */
int sum(void)
{
    int big[200];
    int i, s;
    for (i = 0; i < 200; i++) big[i] = i;
    s = 0;
    for (i = 0; i < 200; i++) s += big[i];
    return s;
}

int main()
{
    if (sum() != 19900) return 1;
    return 0;
}
