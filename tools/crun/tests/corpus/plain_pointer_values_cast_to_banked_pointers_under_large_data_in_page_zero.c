/* parser options: -md -i */
/* Under large data with internal data a plain pointer is a two-byte pointer; its value cast to
   a banked pointer is widened with the common bank byte, assigned, passed and returned, and
   reaches the object it pointed to. */
char text[4] = "abc";
struct holder { int n; char *p; } h;

int second(banked char *s) { return s[1]; }

banked char *widen(char *p) { return (banked char *)p; }

int main()
{
    char *p = text;
    char local[3];
    banked char *b;
    b = (banked char *)p;
    if (*b != 'a') return 1;
    if (second((banked char *)p) != 'b') return 2;
    h.p = text + 1;
    b = (banked char *)h.p;
    if (*b != 'b') return 3;
    p = local;
    b = (banked char *)(p + 2);
    *b = 7;
    if (local[2] != 7) return 4;
    if (*widen(text + 2) != 'c') return 5;
    return 0;
}
