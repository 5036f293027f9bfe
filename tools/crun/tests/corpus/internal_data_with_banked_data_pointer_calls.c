/* parser options: -i -b */
/* With internal data under banked data a data pointer is a three-byte banked pointer in a
   parameter declared before its definition as in the definition, in a returned pointer and in
   sizeof of its type: an array's address, a local's and a string's go to such a parameter, and
   a returned pointer keeps its bank byte. */
char arr[4];
char *cursor;

int length(char *s);
char *pass(char *p);
char *second(void) { return arr + 1; }
char *kept(void) { return cursor; }

int main()
{
    char loc[3];
    char *q;
    arr[0] = 'a'; arr[1] = 'b'; arr[2] = 0;
    loc[0] = 'z'; loc[1] = 0;
    if (length(arr) != 2) return 1;
    if (length(loc) != 1) return 2;
    if (length("four") != 4) return 3;
    if (*pass(arr + 1) != 'b') return 4;
    if (*pass(loc) != 'z') return 5;
    q = second();
    if (*q != 'b') return 6;
    if (second()[1] != 0) return 7;
    cursor = arr;
    if (kept()[1] != 'b') return 8;
    if (sizeof(second()) != sizeof(q) || sizeof(char *) != sizeof(q)) return 9;
    return 0;
}

int length(char *s) { int n; n = 0; while (*s++) n++; return n; }
char *pass(char *p) { return p; }
