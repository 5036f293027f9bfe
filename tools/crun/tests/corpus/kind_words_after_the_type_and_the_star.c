/* A kind word after the type keyword or after the star names the pointer's kind, as before the
   type: the pointer holds a banked array's address whole. */
banked char cells[6];
char banked *after_type;
char * banked after_star;

int main()
{
    after_type = cells;
    after_type[1] = 3;
    if (cells[1] != 3) return 1;
    after_star = cells + 2;
    *after_star = 5;
    if (cells[2] != 5) return 2;
    if (sizeof(after_type) != sizeof(banked char *)) return 3;
    if (sizeof(after_star) != sizeof(banked char *)) return 4;
    return 0;
}
