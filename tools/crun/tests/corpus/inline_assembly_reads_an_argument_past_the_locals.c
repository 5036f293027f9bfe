/* In-line assembly names an argument by .arg and a local by .local: the frame offsets they
   give reach the argument past the locals and temporaries, and the local itself. The copies
   go to locals (the file-level objects may lie in a data bank, which plain assembly does not
   switch to). */
int got_arg;
int got_local;

int take(int a, int b)
{
    int l1;
    int l2;
    int arg_copy;
    int local_copy;
    l1 = 5;
    l2 = 6;
    arg_copy = 0;
    local_copy = 0;
.arg b
.local l2
.local arg_copy
.local local_copy
.asm
        ldy     #b
        lda     (__stack_ptr),y
        ldy     #arg_copy
        sta     (__stack_ptr),y
        ldy     #b+1
        lda     (__stack_ptr),y
        ldy     #arg_copy+1
        sta     (__stack_ptr),y
        ldy     #l2
        lda     (__stack_ptr),y
        ldy     #local_copy
        sta     (__stack_ptr),y
        ldy     #l2+1
        lda     (__stack_ptr),y
        ldy     #local_copy+1
        sta     (__stack_ptr),y
.endasm
    got_arg = arg_copy;
    got_local = local_copy;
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
