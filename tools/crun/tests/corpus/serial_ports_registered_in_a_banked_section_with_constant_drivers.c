/* a device table kept in a user section with the bank attribute: each entry points at a
   constant table of driver operations (function pointers) and a buffer in common memory;
   devices are opened, written and read through the table from helpers that get an entry's
   address, and a constant default entry is copied in */
.sname user_section_6 devtab,BANK

struct ops {
    int (*open)(int unit);
    int (*put)(int unit, char c);
    int (*get)(int unit);
};

struct device {
    const char *name;
    const struct ops *ops;
    /* Handed to each operation: the line drivers index line_buf and line_len with it, while the
       tape driver takes it as a start position. */
    unsigned char unit;
    unsigned char opened;
    int sent;
};

char line_buf[2][8];
int line_len[2];
int tape_pos;
const char tape_data[] = "TAPE";

int line_open(int unit) { line_len[unit] = 0; return 1; }
int line_put(int unit, char c)
{
    /* Stops at seven characters, which leaves the eighth byte of the row for the terminator. */
    if (line_len[unit] >= 7) return 0;
    line_buf[unit][line_len[unit]++] = c;
    line_buf[unit][line_len[unit]] = 0;
    return 1;
}
/* Takes the newest character first, so after "hellowo" the reads give 'o', then 'w'; -1 means
   empty. */
int line_get(int unit) { return line_len[unit] ? line_buf[unit][--line_len[unit]] : -1; }
int tape_open(int unit) { tape_pos = unit; return 1; }
int tape_put(int unit, char c) { return 0; }
/* The position stays on the terminator, so reads past the end keep giving -1. */
int tape_get(int unit) { return tape_data[tape_pos] ? tape_data[tape_pos++] : -1; }

const struct ops line_ops = { line_open, line_put, line_get };
const struct ops tape_ops = { tape_open, tape_put, tape_get };
const struct device spare = { "tape", &tape_ops, 1, 0, 0 };

user_6 struct device devices[3] = {
    { "com0", &line_ops, 0, 0, 0 },
    { "com1", &line_ops, 1, 0, 0 }
};
user_6 int ndevices = 2;

typedef banked struct device *devref;

devref find(const char *name)
{
    int i;
    const char *a, *b;
    for (i = 0; i < ndevices; i++) {
        a = devices[i].name;
        b = name;
        while (*a && *a == *b) { a++; b++; }
        /* The loop ends at a mismatch or at the end of the table's name, so equality here means
           both strings ended together. */
        if (*a == *b) return &devices[i];
    }
    return 0;
}

int open_dev(devref d)
{
    d->opened = d->ops->open(d->unit);
    return d->opened;
}

int write_dev(devref d, const char *s)
{
    int n = 0;
    if (!d->opened) return -1;
    /* A refused character ends the write and is not counted: with "hello" already stored, "world"
       gives 2. */
    while (*s && d->ops->put(d->unit, *s)) { s++; n++; }
    d->sent += n;
    return n;
}

int read_dev(devref d)
{
    const struct ops *o = d->ops;
    return (*o->get)(d->unit);
}

int main()
{
    devref d;
    int c, n;

    d = find("com1");
    if (d != &devices[1] || d->unit != 1) return 1;
    if (write_dev(d, "x") != -1) return 2;
    if (!open_dev(d) || write_dev(d, "hello") != 5) return 3;
    if (line_buf[1][4] != 'o' || line_len[0] != 0) return 4;
    if (write_dev(d, "world") != 2 || devices[1].sent != 7) return 5;
    if (read_dev(d) != 'o' || read_dev(d) != 'w' || line_len[1] != 5) return 6;

    /* Fills the last free slot of the three; find sees the entry because ndevices grows with it. */
    devices[ndevices++] = spare;
    d = find("tape");
    if (d != devices + 2 || d->ops != &tape_ops) return 7;
    if (!open_dev(d) || write_dev(d, "no") != 0) return 8;
    /* Unit 1 starts the tape at 'A', so n runs 0, 15, 154 for A, P, E. */
    n = 0;
    while ((c = read_dev(d)) >= 0) n = n * 10 + (c - 'A');
    if (n != 154) return 9;
    if (tape_pos != 4) return 12;
    d = find("com0");
    open_dev(d);
    write_dev(d, tape_data + 2);
    if (line_buf[0][0] != 'P' || line_buf[0][1] != 'E' || devices[0].sent != 2) return 10;
    if (find("lpt") != 0) return 11;
    return 0;
}
