/* parser options: -b */
/* pointer casts with data banked by default: structure pointers and arrays cast to char
   pointers for byte distances, a long table read through an int pointer. */
struct big { char head[250]; int mid; };
struct big arr[5];
long wide[4] = { 0x12345678L, 2L, 3L, 4L };
char text[6] = "hello";

int main()
{
    struct big *p, *q;
    int *ip;
    char *cp;
    p = arr;
    q = &arr[4];
    if (q - p != 4) return 1;
    if ((char *)q - (char *)p != 4 * 252) return 2;
    if ((char *)&arr[2] - (char *)arr != 2 * 252) return 3;
    ip = (int *)wide;
    if (ip[0] != 0x5678 || ip[1] != 0x1234) return 4;
    cp = (char *)wide;
    if (cp[3] != 0x12 || cp[4] != 2) return 5;
    cp = (char *)text;
    if (cp[1] != 'e') return 6;
    p = (struct big *)((char *)q - 252);
    if (p != &arr[3]) return 7;
    return 0;
}
