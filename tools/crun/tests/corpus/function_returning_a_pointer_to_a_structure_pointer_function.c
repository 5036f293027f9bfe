/* A function that returns a pointer to a function returning a structure pointer
   ("struct account *(*finder(int how))(int, char)"), declared first or only defined: its value
   is called at once or stored, the arguments converted to the returned pointer's parameter
   types, and the member of the structure that call returns is read and stored. A small ledger
   looks accounts up by number or by letter. */
struct account {
    int number;
    char letter;
    long balance;
};

struct account ledger[4];

/* the first account of the number at or after position from */
struct account *by_number(int n, char from)
{
    int i;
    for (i = from; i < 4; i++)
        if (ledger[i].number == n) return &ledger[i];
    return &ledger[0];
}

/* the first account of the letter at or after position from */
struct account *by_letter(int from, char c)
{
    int i;
    for (i = from; i < 4; i++)
        if (ledger[i].letter == c) return &ledger[i];
    return &ledger[0];
}

struct account *(*finder(int how))(int, char);

long balance_of(int how, int n, int c)
{
    /* c goes to the char parameter as its low byte */
    return finder(how)(n, c)->balance;
}

struct account *(*finder(int how))(int, char)
{
    if (how == 0) return by_number;
    return by_letter;
}

int main()
{
    struct account *(*f)(int, char);
    int i;
    for (i = 0; i < 4; i++) {
        ledger[i].number = 1000 + i * 11;
        ledger[i].letter = 'p' + i;
        ledger[i].balance = 50000L * (i + 1);
    }
    if (finder(0)(1022, 0)->letter != 'r') return 1;
    if (finder(1)(0, 's')->number != 1033) return 2;
    if (balance_of(0, 1011, 0) != 100000L) return 3;
    /* 'q' + 256 is 'q' in a char */
    if (balance_of(1, 0, 'q' + 256) != 100000L) return 4;
    f = finder(1);
    if (f(0, 'p')->balance != 50000L) return 5;
    finder(0)(1033, 0)->balance += 7;
    if (ledger[3].balance != 200007L) return 6;
    (*finder(1))(0, 'r')->letter = 'z';
    if (ledger[2].letter != 'z') return 7;
    return 0;
}
