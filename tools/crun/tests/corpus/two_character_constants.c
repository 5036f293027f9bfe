/* A character constant of two characters is an int, the first character in the high byte, in
   constant expressions: dimensions, initializers and case labels. */
int tag = 'ab';
int tags[2] = {'OK', 'no' + 1};
char sized['ab' - 'aa' + 1];

int kind(int t)
{
    switch (t) {
    case 'ab':
        return 1;
    case 'OK':
        return 2;
    }
    return 0;
}

int main()
{
    if (tag != 0x6162)
        return 1;
    if (tags[0] != 0x4F4B || tags[1] != 0x6E70)
        return 2;
    if (sizeof(sized) != 2)
        return 3;
    if (kind(0x6162) != 1 || kind(0x4F4B) != 2 || kind('a') != 0)
        return 4;
    return 0;
}
