/* parser options: -b */
/* chars in banked data tested against zero straight after their load: flags, string ends and
   empty rows of a table placed in a bank. */
struct row { int id; char label[6]; char flag; };
struct row rows[4] = { { 1, "ab", 0 }, { 2, "", 1 }, { 3, "xyz", 0 } };
char text[8] = "hi";
char zero;
char minus = -3;

int main()
{
    int n;
    n = 0;
    if (zero != 0) return 1;
    if (zero) return 2;
    if (!minus) return 3;
    if (minus >= 0) return 4;
    if (text[2] != 0 || text[1] == 0) return 5;
    while (text[n]) n++;
    if (n != 2) return 6;
    if (rows[1].label[0]) return 7;
    if (rows[0].flag || !rows[1].flag) return 8;
    if (rows[3].label[0] != 0 || rows[2].label[3] != 0) return 9;
    n = 0;
    while (rows[2].label[n] != 0) n++;
    if (n != 3) return 10;
    return 0;
}
