/* A handle kept as a plain void pointer is cast to a banked pointer and
   compared with the buffers it may point to. */
banked char pool[16];
char line[16];
char scratch[4];
int count;

banked char *cursor;

void fill_pool(void)
{
    int i;
    /* Fills indexes 0 to 14 with 'a' to 'o' and keeps the last byte for the terminator; cursor
       then points at 'd'. */
    for (i = 0; i < 15; i++) pool[i] = 'a' + i;
    pool[15] = 0;
    cursor = pool + 3;
}

/* Identifies a buffer by its start address alone, so a handle into the middle of line, such as
   line + 5, gives 0. */
int which(void *handle)
{
    if ((banked char *)handle == line) return 1;
    if ((banked char *)handle == scratch) return 2;
    if ((banked char *)handle == (char *)&count) return 3;
    return 0;
}

int main()
{
    void *handle;
    int at;

    fill_pool();
    handle = line;
    if (!((banked char *)handle == line)) return 1;
    if ((banked char *)handle != line) return 2;
    if (line != (banked char *)handle) return 3;
    if ((banked char *)handle == scratch) return 4;
    /* Here the comparison's result is stored as a value, which must be exactly 1, rather than
       steering a branch. */
    at = (banked char *)handle == line;
    if (at != 1) return 5;
    if (!((banked char *)handle < line + 4)) return 6;
    if ((banked char *)handle < line) return 7;
    if (!((banked char *)handle == &line[0])) return 8;
    if ((banked char *)handle == &line[2]) return 9;
    if (*cursor != 'd') return 10;
    if (which(handle) != 1) return 11;
    handle = scratch;
    if (which(handle) != 2) return 12;
    handle = &count;
    if (which(handle) != 3) return 13;
    if (!((banked int *)handle == &count)) return 14;
    handle = line + 5;
    /* The difference counts elements, here chars, so an offset of 5 comes back as 5. */
    if ((banked char *)handle - line != 5) return 15;
    return (banked char *)handle == line + 5 ? 0 : 16;
}
