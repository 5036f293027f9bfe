/* A message buffer kept in a bank is read as bytes, as words and as slots holding banked
   pointers, by casting a banked pointer from one level and type to another; the views are
   stepped with ++ and +=, and compared and measured against each other after casting back. */
typedef banked char *bytes;
typedef banked short *words;
typedef banked char * banked *slots;

banked char buffer[40];
char names[3][4];

int main()
{
    bytes b;
    words w;
    slots s;
    banked void *any;
    int k;

    if (sizeof(*b) != 1) return 1;
    if (sizeof(*w) != sizeof(short)) return 2;
    if (sizeof(*s) != sizeof(bytes)) return 3;
    if (sizeof(**s) != 1) return 4;

    for (b = buffer, k = 0; b < buffer + sizeof(buffer); b++, k++)
        *b = k;

    /* two bytes read as a word, little end first on this machine and the host */
    w = (words)(buffer + 2);
    if (*w != 2 + 3 * 256) return 5;
    w++;
    if ((bytes)w != buffer + 2 + sizeof(short)) return 6;
    w += 2;
    if ((bytes)w - buffer != 2 + 3 * sizeof(short)) return 7;
    *w = 0x4142;
    if (buffer[2 + 3 * sizeof(short)] != 0x42) return 8;
    --w;
    if (w - (words)(buffer + 2) != 2) return 9;

    /* the tail of the buffer keeps pointers to the names */
    for (k = 0; k < 3; k++) {
        names[k][0] = 'a' + k;
        names[k][1] = 'z' - k;
        names[k][2] = 0;
    }
    s = (slots)(buffer + 12);
    *s = names[0];
    s[1] = names[2];
    if ((bytes)s != &buffer[12]) return 10;
    if (**s != 'a' || s[1][1] != 'x') return 11;
    s++;
    (*s)--;
    if (*s != names[1] + 3) return 12;
    *s -= 3;
    if (**s != 'b') return 13;
    any = s;
    s = (slots)any;
    --s;
    if (s[1] - s[0] != 4) return 14;
    if ((bytes)(s + 1) - (bytes)s != sizeof(bytes)) return 15;

    /* a void pointer back to bytes, and words compared as bytes */
    any = buffer;
    b = (bytes)any;
    b += 4;
    w = (words)b;
    if (w <= (words)buffer || (bytes)w != buffer + 4) return 16;
    if (*(bytes)w != 4) return 17;
    return 0;
}
