/* parser options: -md */
/* a null pointer constant passed to a pointer parameter travels as that pointer does, so a
   char argument after it is stored where the function reads it */
int tk(char *s, char d) { return s ? 1 : d; }
int two(char *s, char d, char e) { return s ? 1 : d * 2 + e; }
char text[] = "a,b";
char *next_field(char *from, char sep)
{
    static char *at;
    if (from) at = from;
    while (*at && *at != sep) ++at;
    return *at ? ++at : 0;
}

int main()
{
    if (tk(0, 44) != 44) return 1;
    if (tk((char *)0, 45) != 45) return 2;
    if (tk(text, 46) != 1) return 3;
    if (two(0, 5, 3) != 13) return 4;
    if (next_field(text, ',') != text + 2) return 5;
    if (next_field(0, ',') != 0) return 6;
    return 0;
}
