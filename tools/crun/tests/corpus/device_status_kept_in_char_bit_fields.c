/* a driver keeps each device's status in char-typed bit fields (a mode, a signed trim and an
   error count) of records in common memory and in a bank; the fields are set from chars,
   read into chars and ints, compared, stepped and changed in place. */
struct status {
    int id;
    unsigned char mode : 2;
    signed char trim : 4;
    unsigned char errors : 3;
    unsigned char ready : 1;
};

struct status local_dev;
banked struct status bank_devs[3];

typedef banked struct status *sref;

int note_error(sref s)
{
    if (s->errors == 7) return 0;
    s->errors++;
    return s->errors;
}

int main()
{
    unsigned char m = 3;
    signed char t = -5;
    char c;
    int i;
    sref s = &bank_devs[1];

    local_dev.mode = m;
    local_dev.trim = t;
    local_dev.ready = 1;
    i = local_dev.mode;
    if (i != 3 || local_dev.trim != -5 || !local_dev.ready) return 1;
    c = local_dev.trim;
    if (c != -5 || local_dev.mode + 1 != 4) return 2;
    bank_devs[1] = local_dev;
    if (s->mode != 3 || s->trim != -5 || s->errors != 0) return 3;
    s->trim += 3;
    c = s->trim;
    if (c != -2 || bank_devs[1].mode != 3) return 4;
    s->mode++;
    if (s->mode != 0 || s->ready != 1) return 5;
    for (i = 0; i < 9; i++) note_error(s);
    if (s->errors != 7 || note_error(s) != 0) return 6;
    bank_devs[2].trim = s->trim * 3;
    if (bank_devs[2].trim != -6 || bank_devs[2].mode != 0) return 7;
    c = ++bank_devs[2].trim;
    if (c != -5 || bank_devs[2].trim != -5) return 8;
    bank_devs[0].errors = local_dev.mode = 2;
    if (local_dev.mode != 2 || bank_devs[0].errors != 2) return 9;
    local_dev = bank_devs[1];
    if (local_dev.errors != 7 || local_dev.trim != -2 || local_dev.mode != 0) return 10;
    return 0;
}
