/* parser options: -b */
/* A pointer object in the banks stepped in place (++ and -- either side) is read afterwards
   where it was stepped: each step goes through the object's bank entry, as its loads do. */
char text[4] = "abc";
char *gp;
static char *sp;

int main()
{
    char *old;

    gp = text;
    gp++;
    if (*gp != 'b') return 1;
    ++gp;
    if (*gp != 'c') return 2;
    old = gp--;
    if (*old != 'c' || *gp != 'b') return 3;
    --gp;
    if (gp != text) return 4;
    sp = text + 2;
    sp--;
    if (*sp != 'b' || sp[1] != 'c') return 5;
    return 0;
}
