/* A function's address cast to a data pointer measures as a data pointer of the model, where
   internal data keeps data pointers short too; the value kept that way is cast back and
   called. */
int inc(int v) { return v + 1; }
int main(void)
{
    void *kept = (void *)inc;
    char *bytes;
    if (sizeof((char *)inc) != sizeof(char *)) return 1;
    if (sizeof((void *)inc) != sizeof(void *)) return 2;
    if (sizeof((char *)inc) != sizeof(bytes)) return 3;
    if (sizeof((void *)inc) != sizeof(kept)) return 4;
    if (((int (*)(int))kept)(6) != 7) return 5;
    return 0;
}
