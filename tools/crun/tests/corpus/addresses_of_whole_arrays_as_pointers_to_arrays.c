/* The address of a whole array (a global, an array of arrays, a member, a local) is a
   pointer to the array: the same address, stepping by the array's size. */
char arr[6] = "abcde";
int m[2][3] = {{1, 2, 3}, {4, 5, 6}};
struct rec { int n; char name[4]; } s = {7, "xyz"};
typedef char (*row)[6];
char (*gp)[6] = &arr;
int (*gm)[2][3] = &m;

int sum(char (*r)[6]) { return (*r)[1]; }
int corner(int (*t)[2][3]) { return (*t)[1][2]; }
struct cell { char c; int v; };
struct cell board[3] = {{'a', 1}, {'b', 2}, {'c', 3}};
char *names[3] = {"one", "two", "three"};

/* Of arrays of structures and of pointers. */
int of_other_elements(void)
{
    struct cell (*bp)[3] = &board;
    char *(*np)[3] = &names;
    if ((*bp)[2].v != 3) return 1;
    if ((*np)[1][1] != 'w') return 2;
    /* Casting both sides to char * makes the difference count bytes; &board + 1 lies past all
       three cells, not past the first. */
    if ((char *)(&board + 1) - (char *)board != sizeof board) return 3;
    if (sizeof(*&names) != sizeof names || sizeof(&names) != sizeof(char **)) return 4;
    if ((char *)(&names + 1) - (char *)names != sizeof names) return 5;
    return 0;
}

int two(row a, row b) { return (int)(*a)[0] + (*b)[1]; }

/* Chosen, passed beside another, compared and stepped. */
int in_expressions(int k)
{
    static char brr[6] = "vwxyz";
    row r;
    /* Both arms have type char (*)[6]; main passes k = 1, so r takes brr and the first letter is
       'v'. */
    r = k ? &brr : &arr;
    if ((*r)[0] != 'v') return 1;
    if (two(&arr, &brr) != 'a' + 'w') return 2;
    if (r != &brr) return 3;
    /* (&arr)[0] is arr itself, so [3] gives 'd'; the second index k + 2 is also 3, which holds
       just for k = 1. */
    if ((&arr)[0][3] != 'd' || (*&arr)[k + 2] != 'd') return 4;
    r = &arr;
    /* One step moves r six bytes, to one past the end of arr: it may be compared there but not
       read through. */
    r++;
    if (&arr + 1 != r) return 5;
    return 0;
}

int main(void)
{
    row r;
    int (*mp)[2][3];
    char (*np)[4];
    char loc[5];
    char (*lp)[5];
    r = &arr;
    if ((*r)[2] != 'c') return 1;
    if (sum(&arr) != 'b') return 2;
    if (sizeof(*&arr) != 6) return 3;
    if ((char *)(&arr + 1) - (char *)&arr != 6) return 4;
    if ((char *)&arr != arr) return 5;
    if ((*&arr)[3] != 'd') return 6;
    mp = &m;
    if ((*mp)[1][0] != 4) return 7;
    if (corner(&m) != 6) return 8;
    if ((char *)(&m + 1) - (char *)&m != sizeof m) return 9;
    np = &s.name;
    if ((*np)[1] != 'y') return 10;
    /* Only elements 0 and 4 of loc are set, so the checks below must not read the others. */
    loc[0] = 'q'; loc[4] = 'w';
    lp = &loc;
    if ((*lp)[4] != 'w') return 11;
    (*lp)[0] = 'p';
    if (loc[0] != 'p') return 12;
    if (&arr[0] != arr || &arr[2] != arr + 2) return 13;
    if (sizeof(&arr) != sizeof(char *) || sizeof(*&m) != sizeof m) return 14;
    if ((*gp)[4] != 'e' || (*gm)[1][2] != 6) return 15;
    /* The first * yields the array, which decays to a pointer to its first char, and the second *
       reads 'a'. */
    if (**&arr != 'a' || *(int *)&m != 1) return 16;
    /* A failure inside either helper shows up here as 17 or 18; the helper's own number is
       dropped. */
    if (in_expressions(1) != 0) return 17;
    if (of_other_elements() != 0) return 18;
    return 0;
}
