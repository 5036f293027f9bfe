/* Buffers at file level sized to hold a function's address kept as a data pointer, measured
   with sizeof of the cast in the buffer's size, a static count and a case label as in an
   expression: a data pointer of the model each time. */
int inc(int v) { return v + 1; }
unsigned char slot[sizeof((char *)inc)];
unsigned char slots[2 * sizeof((void *)inc)];
unsigned slot_bytes = sizeof((char *)inc);

int kind_of(unsigned n)
{
    switch (n) {
    case sizeof((char *)inc): return 1;
    default: return 2;
    }
}

int main(void)
{
    if (sizeof(slot) != sizeof(char *))
        return 1;
    if (sizeof(slots) != 2 * sizeof(void *) || slot_bytes != sizeof(char *))
        return 2;
    if (kind_of(sizeof(char *)) != 1 || kind_of(sizeof(char *) + 1) != 2)
        return 3;
    return 0;
}
