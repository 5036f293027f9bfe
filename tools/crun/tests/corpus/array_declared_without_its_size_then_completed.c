/* An array declared without its size (and without extern) takes the size a later
   declaration gives it; one never given a size has one element. Writing the whole array
   never reaches the objects declared after it. */
char buf[];
char after[4];
char buf[10];
int words[];
int guard;
int words[3];
char lone[];
char last = 9;

int main()
{
    int i;
    for (i = 0; i < 4; i++)
        after[i] = 50 + i;
    guard = 1234;
    for (i = 0; i < 10; i++)
        buf[i] = i;
    for (i = 0; i < 3; i++)
        words[i] = -1;
    lone[0] = 7;
    for (i = 0; i < 4; i++)
        if (after[i] != 50 + i)
            return 1;
    if (guard != 1234)
        return 2;
    if (sizeof(buf) != 10 || sizeof(words) != 3 * sizeof(int))
        return 3;
    for (i = 0; i < 10; i++)
        if (buf[i] != i)
            return 4;
    if (lone[0] != 7 || last != 9)
        return 5;
    return 0;
}
