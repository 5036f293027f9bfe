/* switch on a char and on an int: fall-through, cases without braces, a nested switch,
   break inside a loop's switch, continue past it. */
int kind(char c)
{
    switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
        return 1;
    case ' ':
        return 2;
    }
    return 0;
}

int main()
{
    int i, n;
    if (kind('e') != 1) return 1;
    if (kind(' ') != 2) return 2;
    if (kind('x') != 0) return 3;
    n = 0;
    for (i = 0; i < 6; i++) {
        switch (i) {
        case 0: n += 1;
        case 1: n += 10; break;
        case 2: continue;
        case 3:
            switch (n) {
            case 21: n = 100; break;
            default: n = -1;
            }
            break;
        default: n++;
        }
    }
    if (n != 102) return 4;
    return 0;
}
