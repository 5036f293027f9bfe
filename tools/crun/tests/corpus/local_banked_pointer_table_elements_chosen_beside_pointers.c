/* the address of an element of a table of banked pointers declared in a function (it lies on
   the stack, in common memory) chosen by ?: beside a pointer to banked pointers, either arm
   first: assigned, in an initializer, passed and returned */
banked char words[3][4];

int first_letter(char * banked *pp)
{
    return **pp;
}

/* each return gives pp: the table lives only as long as the call */
char * banked *either(int k, char * banked *pp)
{
    banked char *mine[2];
    static char * banked *kept;
    mine[0] = words[2];
    mine[1] = words[0];
    kept = k ? &mine[1] : pp;
    if (**kept != (k ? 'a' : 'c')) return 0;
    if (k) return k ? pp : &mine[0] + 1;
    return k ? &mine[0] : pp;
}

int main()
{
    banked char *loc[3];
    banked char *other[2];
    char * banked *pp;
    char * banked *q;
    int k;

    words[0][0] = 'a';
    words[1][0] = 'b';
    words[2][0] = 'c';
    loc[0] = words[0];
    loc[1] = words[1];
    loc[2] = words[2];
    other[0] = words[2];
    other[1] = words[0];
    pp = &other[0];
    k = 1;
    q = k ? &loc[1] : pp;
    if (**q != 'b') return 1;
    q = k ? pp : &loc[2];
    if (**q != 'c') return 2;
    k = 0;
    q = k ? &loc[1] : pp;
    if (**q != 'c') return 3;
    q = k ? pp : &loc[2];
    if (**q != 'c' || q != &loc[2]) return 4;
    if (first_letter(k ? &loc[0] : pp) != 'c') return 5;
    if (first_letter(k ? pp : &loc[1]) != 'b') return 6;
    k = 1;
    if (first_letter(k ? &loc[0] : pp) != 'a') return 7;
    {
        char * banked *r = k ? &loc[2] : pp;
        char * banked *s = k ? pp : loc + 1;
        if (**r != 'c' || **s != 'c') return 8;
    }
    if (either(1, pp) != pp || either(0, pp) != pp) return 9;
    return 0;
}
