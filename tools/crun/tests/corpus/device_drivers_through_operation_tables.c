/* character devices reached through tables of operations, as a small kernel would */
struct device;

struct dev_ops {
    int (*open)(struct device *d);
    int (*write)(struct device *d, char c);
    int (*read)(struct device *d);
    const char *name;
};

struct device {
    const struct dev_ops *ops;
    char buf[16];
    /* Both counters run freely and are masked only when indexing, so head - tail is the number of
       bytes held. Wrapping at 256 does no harm because 256 is a multiple of the 16 slots. */
    unsigned char head, tail;
    int opened;
    long written;
};

int null_open(struct device *d) { d->opened++; return 0; }
int null_write(struct device *d, char c) { d->written++; return c; }
int null_read(struct device *d) { return -1; }

int fifo_write(struct device *d, char c)
{
    /* The subtraction is done in int, so the cast back is needed after a wrap: head 2 and tail 250
       give -248, which becomes 8 bytes held. */
    if ((unsigned char)(d->head - d->tail) >= sizeof d->buf)
        return -1;
    d->buf[d->head++ & 15] = c;
    d->written++;
    return c;
}

int fifo_read(struct device *d)
{
    /* Equal counters mean empty; a full buffer has them 16 apart, so the two states stay distinct. */
    if (d->head == d->tail)
        return -1;
    return d->buf[d->tail++ & 15];
}

int upper_write(struct device *d, char c)
{
    return fifo_write(d, c >= 'a' && c <= 'z' ? c - 32 : c);
}

const struct dev_ops null_ops = { null_open, null_write, null_read, "null" };
const struct dev_ops fifo_ops = { null_open, fifo_write, fifo_read, "fifo" };
const struct dev_ops upper_ops = { null_open, upper_write, fifo_read, "upper" };

struct device devs[3];

struct device *dev_find(const char *name)
{
    int i;
    const char *a, *b;

    for (i = 0; i < 3; i++) {
        /* The scan stops at the first difference or at the end of the device's name, so the
           characters match there only if both strings ended together; a mere prefix is not found. */
        for (a = devs[i].ops->name, b = name; *a && *a == *b; a++, b++)
            ;
        if (*a == *b)
            return &devs[i];
    }
    return 0;
}

int dev_puts(struct device *d, const char *s)
{
    int n = 0;
    if (d->ops->open(d))
        return -1;
    /* A negative result from write ends the loop, and the refused character is not counted. */
    while (*s && (*d->ops->write)(d, *s++) >= 0)
        n++;
    return n;
}

int main()
{
    struct device *d;
    char got[20];
    int i, c;

    devs[0].ops = &null_ops;
    devs[1].ops = &fifo_ops;
    devs[2].ops = &upper_ops;
    if (dev_puts(dev_find("null"), "discarded") != 9) return 1;
    if (devs[0].written != 9L || devs[0].opened != 1) return 2;
    d = dev_find("upper");
    if (d != devs + 2) return 3;
    if (dev_puts(d, "6502 rules, ok?") != 15) return 4;
    for (i = 0; (c = d->ops->read(d)) >= 0; i++)
        got[i] = c;
    got[i] = 0;
    if (i != 15 || got[5] != 'R' || got[14] != '?' || got[0] != '6') return 5;
    d = dev_find("fifo");
    /* Sixteen of the 19 characters fit; 'X' is refused and ends the call. */
    if (dev_puts(d, "0123456789abcdefXYZ") != 16) return 6;
    /* Reading '0' frees one slot, and '!' lands in it since head 16 masks to index 0. */
    if (d->ops->read(d) != '0' || devs[1].ops->write(d, '!') != '!') return 7;
    for (i = 0; i < 15; i++)
        d->ops->read(d);
    if (d->ops->read(d) != '!' || d->ops->read(d) != -1) return 8;
    if (dev_find("tape")) return 9;
    return 0;
}
