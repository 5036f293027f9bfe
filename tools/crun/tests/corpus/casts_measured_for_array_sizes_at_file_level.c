/* Arrays at file level sized by casts measured with sizeof: a cast has the size of its type,
   whatever it converts (a function's address, a number, an array), a pointer the size of the
   kind its type names. */
typedef banked int (*bstep)(int);
typedef int (*step)(int);
int inc(int v) { return v + 1; }
int count;
char names[4];
char as_long[sizeof((long)inc)];
char as_pointer[sizeof((char *)count)];
char as_banked[sizeof((banked char *)count)];
char as_name[sizeof((char *)names) + 1];
char as_bstep[sizeof((bstep)inc)];
char as_step[sizeof((step)inc)];
char as_null_step[sizeof((step)0)];
int main(void)
{
    if (sizeof(as_long) != sizeof(long)) return 1;
    if (sizeof(as_pointer) != sizeof(char *)) return 2;
    if (sizeof(as_banked) != sizeof(banked char *)) return 3;
    if (sizeof(as_name) != sizeof(char *) + 1) return 4;
    if (sizeof(as_bstep) != sizeof(bstep)) return 5;
    if (sizeof(as_step) != sizeof(step)) return 6;
    if (sizeof(as_null_step) != sizeof(step)) return 7;
    as_name[sizeof(as_name) - 1] = 5;
    if (as_name[sizeof(char *)] != 5) return 8;
    return 0;
}
