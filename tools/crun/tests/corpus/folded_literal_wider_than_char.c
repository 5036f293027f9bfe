/* Two small literals folded: the result takes the type its value needs, not char. */
int w;

int main()
{
    char pc;
    pc = 2;
    w = 2 * 100 + pc * 10 + 2;
    if (w != 222) return 1;
    w = 100 + 100;
    if (w != 200) return 2;
    w = -2 * 100 + pc;
    if (w != -198) return 3;
    w = 127 + 1;
    if (w != 128) return 4;
    return 0;
}
