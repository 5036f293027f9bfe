/* parser options: -b */
/* Where every pointer is three bytes (-b), a function that returns a pointer cast to a data
   pointer keeps its bank and address, as a function returning a number does: kept in untyped
   slots and cast back, it is called and compared. */
typedef char *(*stepper)(char *);

char text[4];
void *slots[3];

char *next(char *s) { return s + 1; }
char *skip2(char *s) { return s + 2; }
int twice(int x) { return x + x; }

int main()
{
    void *p;
    stepper f;
    text[0] = 'x';
    text[1] = 'y';
    text[2] = 'z';
    p = (void *)next;
    if (*((stepper)p)(text) != 'y') return 1;
    slots[0] = (void *)skip2;
    slots[1] = (void *)next;
    slots[2] = (void *)twice;
    if (*((char *(*)(char *))slots[0])(text) != 'z') return 2;
    f = (stepper)slots[1];
    if (*f(text + 1) != 'z') return 3;
    if (slots[1] != p) return 4;
    if (slots[0] == slots[1]) return 5;
    if ((void *)next != p) return 6;
    if (((int (*)(int))slots[2])(21) != 42) return 7;
    return 0;
}
