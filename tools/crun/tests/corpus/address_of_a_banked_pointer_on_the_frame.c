/* The address of a banked pointer kept on the frame is a plain pointer to a banked pointer (the
   stack lies in common memory): "bstr *pc = &cur;", "pc = &cur;" and "put(&cur, c)" pass it to a
   "bstr *" and the stores through it move the banked pointer on the frame. */
typedef banked char *bstr;
banked char out[8];

void put(bstr *cur, char c)
{
    banked char *p = *cur;
    *p++ = c;
    *cur = p;
}

int main()
{
    bstr cur = out;
    bstr other = out + 4;
    bstr *pc = &cur;
    put(pc, 'a');
    put(&cur, 'b');
    pc = &other;
    put(pc, 'c');
    if (out[0] != 'a' || out[1] != 'b' || out[4] != 'c') return 1;
    if (cur != out + 2 || other != out + 5) return 2;
    return 0;
}
