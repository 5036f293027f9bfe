/* a block device stack: a disk of sectors in a bank, a driver whose read and write callbacks
   take banked sector buffers, and a copying layer that passes the callbacks down through
   three levels of calls; a checksum layer is chosen in place of the plain one by a flag. */
#define SECTOR 16
#define SECTORS 6

struct blockdev;
/* A transfer returns SECTOR on success and -1 for a sector out of range. */
typedef int (*xfer)(struct blockdev *d, int sector, banked unsigned char *buf);

struct blockdev {
    xfer read;
    xfer write;
    int reads, writes;
    unsigned sum;
};

banked unsigned char disk[SECTORS][SECTOR];
/* Shared by format and move_sector; its contents matter only between one read and the write that
   follows. */
banked unsigned char scratch[SECTOR];

int disk_read(struct blockdev *d, int sector, banked unsigned char *buf)
{
    int i;
    /* Checked before the buffer, the disk or the counters are touched, so a refused transfer
       leaves no trace. */
    if (sector < 0 || sector >= SECTORS) return -1;
    for (i = 0; i < SECTOR; i++) buf[i] = disk[sector][i];
    d->reads++;
    return SECTOR;
}

int disk_write(struct blockdev *d, int sector, banked unsigned char *buf)
{
    int i;
    if (sector < 0 || sector >= SECTORS) return -1;
    for (i = 0; i < SECTOR; i++) disk[sector][i] = buf[i];
    d->writes++;
    return SECTOR;
}

int summed_read(struct blockdev *d, int sector, banked unsigned char *buf)
{
    /* On failure n is -1, so the loop does not run and the sum stays as it was. */
    int n = disk_read(d, sector, buf), i;
    for (i = 0; i < n; i++) d->sum += buf[i];
    return n;
}

int one_sector(xfer op, struct blockdev *d, int sector, banked unsigned char *buf)
{
    /* A null callback gives 0, which move_sector treats as a failed transfer because it is not
       SECTOR. */
    return op ? (*op)(d, sector, buf) : 0;
}

int move_sector(xfer in, xfer out, struct blockdev *d, int from, int to)
{
    /* A failed read returns before the write, so stale scratch contents never reach the target
       sector. */
    if (one_sector(in, d, from, scratch) != SECTOR) return 0;
    return one_sector(out, d, to, scratch) == SECTOR;
}

/* Returns how many sectors were moved. A failed one is not counted, but the run goes on with the
   next pair. */
int copy_run(struct blockdev *d, int from, int to, int n)
{
    int done = 0;
    while (n-- > 0) done += move_sector(d->read, d->write, d, from++, to++);
    return done;
}

void format(struct blockdev *d, unsigned char seed)
{
    int s, i;
    for (s = 0; s < SECTORS; s++) {
        /* Each byte encodes its position: with seed 1, sector 2 byte 3 is 1 + 32 + 3 = 36. */
        for (i = 0; i < SECTOR; i++) scratch[i] = (unsigned char)(seed + s * 16 + i);
        (*d->write)(d, s, scratch);
    }
}

int main()
{
    struct blockdev dev;
    int checked = 1;
    xfer r;

    dev.write = disk_write;
    dev.read = checked ? summed_read : disk_read;
    dev.reads = dev.writes = 0;
    dev.sum = 0;
    if (dev.read == disk_read || dev.read != summed_read) return 1;

    format(&dev, 1);
    if (dev.writes != SECTORS || disk[2][3] != 36 || disk[5][15] != 96) return 2;
    if (copy_run(&dev, 0, 3, 3) != 3) return 3;
    if (disk[3][0] != 1 || disk[5][15] != 48 || dev.reads != 3) return 4;
    /* The three sectors read hold 1 to 16, 17 to 32 and 33 to 48, which sum to 136, 392 and 648. */
    if (dev.sum != 136 + 392 + 648) return 5;

    r = dev.read;
    dev.read = disk_read;
    /* Sectors 4 and 5 are copied, but the third source is 6, out of range, so the result is 2.
       They hold the earlier copies of sectors 1 and 2, hence 17 and 48 below. */
    if (copy_run(&dev, 4, 0, 3) != 2) return 6;
    if (disk[0][0] != 17 || disk[1][15] != 48 || dev.reads != 5) return 7;
    /* The null callback is tried on each side: first the read works and the write yields 0, then
       the read itself yields 0. */
    if (move_sector(r, 0, &dev, 1, 2) != 0 || move_sector(0, disk_write, &dev, 1, 2) != 0) return 8;
    if (one_sector(r, &dev, 9, scratch) != -1) return 9;
    return 0;
}
