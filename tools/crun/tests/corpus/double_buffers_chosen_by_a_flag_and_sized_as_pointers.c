/* A display keeps two frame buffers and two tile maps and picks one of each with a ?: on its
   flip flag. What the choice gives is the chosen array's address, so it is as big as a
   pointer: it is saved in pointer-sized slots of a byte log, measured with sizeof. */
#define W 6

char front[W];
char back[W];
banked char spare[W];
int map_a[3][4];
int map_b[2][4];
int (*shown)[4];

unsigned char log_bytes[16];
int log_used;

/* Keeps the chosen buffer's address in the log: as many bytes as sizeof gives. */
void remember(char *p, int size)
{
    unsigned char *from;
    from = (unsigned char *)&p;
    while (size-- > 0)
        log_bytes[log_used++] = *from++;
}

int main()
{
    int flip;
    char *draw;
    banked char *any;

    flip = 1;
    if (sizeof(flip ? front : back) != sizeof(char *)) return 1;
    if (sizeof(flip ? spare : back) != sizeof(banked char *)) return 2;
    if (sizeof(flip ? map_a : map_b) != sizeof(shown)) return 3;
    if (sizeof(flip ? map_a[1] : map_b[0]) != sizeof(int *)) return 4;
    if (sizeof(*(flip ? map_a : map_b)) != 4 * sizeof(int)) return 5;
    if (sizeof((flip ? front : back)[1]) != 1) return 6;

    draw = flip ? front : back;
    remember(draw, sizeof(flip ? front : back));
    flip = !flip;
    draw = flip ? front : back;
    remember(draw, sizeof(flip ? front : back));
    if (log_used != 2 * sizeof(char *)) return 7;

    (flip ? front : back)[2] = 'b';
    flip = !flip;
    (flip ? front : back)[2] = 'f';
    if (front[2] != 'f' || back[2] != 'b') return 8;

    map_b[1][3] = 9;
    shown = flip ? map_b : map_a;
    if ((flip ? map_b : map_a)[1][3] != 9 || shown[1][3] != 9) return 9;
    if ((flip ? map_a : map_b) + 1 != &map_a[1]) return 10;

    any = flip ? spare : back;
    any[0] = 's';
    if (spare[0] != 's') return 11;
    if (sizeof(any) != sizeof(flip ? spare : front)) return 12;
    return 0;
}
