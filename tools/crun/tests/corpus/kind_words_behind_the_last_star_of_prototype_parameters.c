/* prototypes whose pointer parameters name their kind behind the last star (named or not,
   "far" as "banked"), called with banked and near pointers before the definitions, which
   spell the parameters the same way */
banked char word[6];
near char scratch[4];

int at(int k, char * banked s);
int last(char * banked, int);
int after(char * far s, int k);
int nth(char * near s, int k);
long sum_of(int * banked v, int n);

banked int values[3];

int main()
{
    banked char *bs;
    int i;
    for (i = 0; i < 5; i++) word[i] = "hello"[i];
    word[5] = 0;
    scratch[2] = 'n';
    values[0] = 100;
    values[1] = 20;
    values[2] = 3;
    bs = word;
    if (at(1, bs) != 'e') return 1;
    if (last(bs, 4) != 'o') return 2;
    if (after(word + 1, 1) != 'l') return 3;
    if (nth(scratch, 2) != 'n') return 4;
    if (sum_of(values, 3) != 123L) return 5;
    return 0;
}

int at(int k, char * banked s)
{
    return s[k];
}

int last(char * banked s, int k)
{
    return s[k];
}

int after(char * far s, int k)
{
    return s[k];
}

int nth(char * near s, int k)
{
    return s[k];
}

long sum_of(int * banked v, int n)
{
    long t = 0;
    while (n-- > 0) t += *v++;
    return t;
}
