/* A line kept in common memory is handed through a void handle to routines that take banked
   pointers: each cast to a banked pointer (the word before the type, "far", behind the star,
   a type name) widens it with the common bank byte, and a cast to a plain pointer takes the
   two bytes back. */
typedef banked char *bstr;

char line[8] = "abcdefg";
banked char spare[4];

int length(banked char *s)
{
    int n = 0;
    while (*s++) n++;
    return n;
}

bstr at(bstr s, int i) { return s + i; }

int main()
{
    void *handle = line;
    banked char *b;
    char *back;
    int k = 1;

    b = (banked char *)handle;
    if (b[2] != 'c') return 1;
    if (length((far char *)handle) != 7) return 2;
    if (*at((char * banked)handle, 3) != 'd') return 3;
    b = (bstr)line + 4;
    if (*b != 'e') return 4;
    spare[0] = 'z';
    spare[1] = 0;
    b = k ? (banked char *)handle : spare;
    if (*b != 'a') return 5;
    b = !k ? (banked char *)&line[1] : spare;
    if (*b != 'z' || length(b) != 1) return 6;
    back = (char *)(banked char *)handle;
    if (back != line) return 7;
    back = (char *)at((bstr)line, 5);
    if (*back != 'f') return 8;
    if ((banked char *)handle != (bstr)line) return 9;
    return 0;
}
