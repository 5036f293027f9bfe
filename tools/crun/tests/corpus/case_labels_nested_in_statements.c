/* case and default labels nested in other statements of a switch body. */
int inside_if(int n, int a)
{
    int x;
    x = 0;
    switch (n) {
    case 0:
        if (a) {
        /* Jumping here skips the test of a, so inside_if(1, 0) still gives 1. */
        case 1:
            x = x + 1;
        }
        break;
    case 2:
        if (a) x = 10; else {
        /* Reached for any unlisted n whatever a is, and from case 2 when a is zero. */
        default:
            x = x + 20;
        }
    }
    return x;
}

int unrolled_copy(char *to, char *from, int count)
{
    int n;
    /* Passes are rounded up, the first one partial: count 7 gives n = 2, enters at case 3 for
       three bytes, then copies four. Count must be positive, as 0 would still copy four. */
    n = (count + 3) / 4;
    switch (count % 4) {
    case 0: do { *to++ = *from++;
    case 3:      *to++ = *from++;
    case 2:      *to++ = *from++;
    case 1:      *to++ = *from++;
            } while (--n > 0);
    }
    return n;
}

int into_loop(int n)
{
    int i, s;
    s = 0;
    /* Case 1 jumps past the for initializer, so i must be set here; its first pass adds only 10,
       giving 10 + 11 + 11 = 32. */
    i = 0;
    switch (n) {
    case 0:
        for (i = 0; i < 3; i++) {
            s = s + 1;
    case 1:
            s = s + 10;
        }
        break;
    case 2:
        while (i < 2) {
    case 3:
            i++;
            s = s + 100;
        }
    }
    return s;
}

int nested_switch(int a, int b)
{
    int r;
    r = 0;
    switch (a) {
    case 0:
        if (b > 0) {
            switch (b) {
            /* These breaks leave only the inner switch, so control runs on into case 5: b = 1
               gives 1 + 50. */
            case 1: r = 1; break;
            case 2: r = 2; break;
            }
        case 5:
            r = r + 50;
        }
    }
    return r;
}

int main()
{
    char src[7], dst[7];
    int i;
    if (inside_if(0, 0) != 0) return 1;
    if (inside_if(0, 1) != 1) return 2;
    if (inside_if(1, 0) != 1) return 3;
    if (inside_if(2, 1) != 10) return 4;
    if (inside_if(2, 0) != 20) return 5;
    if (inside_if(7, 0) != 20) return 6;
    for (i = 0; i < 7; i++) {
        src[i] = i + 1;
        dst[i] = 0;
    }
    unrolled_copy(dst, src, 7);
    for (i = 0; i < 7; i++)
        if (dst[i] != i + 1) return 7;
    if (into_loop(0) != 33) return 8;
    if (into_loop(1) != 32) return 9;
    if (into_loop(2) != 200) return 10;
    if (into_loop(3) != 200) return 11;
    if (nested_switch(0, 1) != 51) return 12;
    if (nested_switch(0, 2) != 52) return 13;
    if (nested_switch(0, 0) != 0) return 14;
    if (nested_switch(5, 0) != 50) return 15;
    return 0;
}
