/* In-line assembly names an argument by .arg and a local by .local: the frame offsets they
   give reach the argument past the locals and temporaries, and the local itself. */
int got_arg;
int got_local;

int take(int a, int b)
{
    int l1;
    int l2;
    l1 = 5;
    l2 = 6;
.arg b
.local l2
.asm
        ldy     #b
        lda     (__stack_ptr),y
        sta     _got_arg
        iny
        lda     (__stack_ptr),y
        sta     _got_arg+1
        ldy     #l2
        lda     (__stack_ptr),y
        sta     _got_local
        iny
        lda     (__stack_ptr),y
        sta     _got_local+1
.endasm
    return l1 + a;
}

int main()
{
    if (take(300, 1234) != 305)
        return 1;
    if (got_arg != 1234)
        return 2;
    if (got_local != 6)
        return 3;
    return 0;
}
