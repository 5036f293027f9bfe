/* objects in user sections: one named plainly and one with the bank attribute, whose objects lie
   in a bank and are reached through their bank entries (scalars, arrays, initialised or not) */
.sname user_section_3 plainram
.sname user_section_4 bankram,BANK
user_3 int plain_count;
user_3 char plain_text[4];
user_4 int bs;
user_4 long bl = 70000L;
user_4 int table[5];
user_4 char mark = 'x';

int sum_table(void)
{
    int i, s = 0;
    for (i = 0; i < 5; i++) s += table[i];
    return s;
}

int main()
{
    int i;
    plain_count = 7;
    plain_text[2] = 'q';
    bs = 3;
    if (bs != 3) return 1;
    if (bl != 70000L) return 2;
    for (i = 0; i < 5; i++) table[i] = i * 10;
    if (sum_table() != 100) return 3;
    if (mark != 'x') return 4;
    bl += bs;
    if (bl != 70003L) return 5;
    if (plain_count + plain_text[2] != 7 + 'q') return 6;
    return 0;
}
