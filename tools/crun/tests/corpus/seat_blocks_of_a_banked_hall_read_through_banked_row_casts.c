/* A concert hall's seats kept as structures in a bank, read as blocks of rows through casts to
   a banked pointer to rows of structures written with the word behind the star, passed to a
   function taking such a pointer; sizeof of the cast is that pointer's. */
struct seat {
    int number;
    char taken;
};

banked struct seat hall[6];
struct seat foyer[4];

int taken_in_row(struct seat (* banked block)[3], int row)
{
    int n = 0, i;
    for (i = 0; i < 3; ++i) n += block[row][i].taken;
    return n;
}

int main(void)
{
    struct seat (* banked rows)[3];
    int i;
    for (i = 0; i < 6; ++i) {
        hall[i].number = 100 + i;
        hall[i].taken = (char)(i % 2);
    }
    for (i = 0; i < 4; ++i) {
        foyer[i].number = i;
        foyer[i].taken = 1;
    }
    if (sizeof((struct seat (* banked)[3])hall) != sizeof(rows) || sizeof((struct seat (* far)[2])foyer) != sizeof(rows))
        return 1;
    rows = (struct seat (* banked)[3])hall;
    if (rows[1][2].number != 105 || rows[0][1].taken != 1)
        return 2;
    if (((struct seat (* banked)[3])hall)[1][0].number != 103)
        return 3;
    if (taken_in_row((struct seat (* banked)[3])hall, 1) != 2 || taken_in_row((struct seat (* banked)[3])foyer, 0) != 3)
        return 4;
    return 0;
}
