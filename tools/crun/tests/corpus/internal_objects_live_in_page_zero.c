/* parser options: -i */
/* Internal data lies in page zero, where each object is reached both by name and through a
   pointer to it; constants and strings stay plain data. */
char c;
int n = 7;
int table[4];
static long total;
const char word[] = "page";

int main()
{
    char *pc;
    int *pn;
    int i;

    pc = &c;
    *pc = 'x';
    if (c != 'x') return 5;
    pn = &n;
    *pn += 5;
    if (n != 12) return 6;
    for (i = 0; i < 4; i++)
        table[i] = i * 3;
    pn = &table[1];
    if (pn[2] != 9) return 7;
    if (*pn + table[2] != 9) return 8;
    total = 70000L;
    total += n;
    if (total != 70012L) return 9;
    if (word[0] != 'p' || word[3] != 'e') return 10;
    return 0;
}
