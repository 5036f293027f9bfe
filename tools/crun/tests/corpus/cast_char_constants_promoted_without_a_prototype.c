/* A constant cast to char or unsigned char, passed where no parameter types are known (a
   function declared without them, pointers declared with (), in a table and a member), goes
   as an int: the callee reads its int parameter whole. */
int seen;

int nf();

int ident(v)
int v;
{
    seen++;
    return v;
}

int (*handler)();
int (*table[2])();
struct device {
    char id;
    int (*put)();
} dev;

int main()
{
    handler = ident;
    table[1] = ident;
    dev.put = ident;
    if (nf((unsigned char)104L) != 104) return 1;
    if (handler((unsigned char)0x1C8) != 200) return 2;
    if (table[1]((char)-3L) != -3) return 3;
    if (dev.put((unsigned char)300) != 44) return 4;
    if (dev.put((char)200) != -56) return 5;
    if (table[1]((unsigned char)-1374195961L) != 7) return 6;
    if (ident((char)0x141) != 65) return 7;
    if (seen != 7) return 8;
    return 0;
}

int nf(v)
int v;
{
    return ident(v);
}
