/* sizeof of a type name (struct s, unsigned int, a pointer type) in constant expressions. */
struct s { int a; long b; char c[3]; };
union v { long l; char k; };

/* Fields of 2, 4 and 3 bytes with no padding make 9. */
char buf[sizeof(struct s)];
/* 2 * 9 + 1 gives 19 ints, which is 38 bytes. */
int two[2 * sizeof(struct s) + 1];
int size = sizeof(struct s);
int sizes[3] = {sizeof(struct s), sizeof(union v), sizeof(struct s *)};
int pointer = sizeof(struct s *);
/* The union is as large as its long, 4 bytes, so this holds 12. */
long scaled = sizeof(union v) * 3;
int plain = sizeof(unsigned int);
char longs[sizeof(long) * 2];

int which(int n)
{
    switch (n) {
    /* Case labels must be distinct constants; here they are 9 and 4, so 3 falls through to the
       final return. */
    case sizeof(struct s): return 1;
    case sizeof(union v): return 2;
    }
    return 0;
}

int main()
{
    char local[sizeof(struct s) + 2];
    if (sizeof(buf) != 9) return 1;
    if (sizeof(two) != 38) return 2;
    if (size != 9) return 3;
    if (sizes[0] != 9 || sizes[1] != 4 || sizes[2] != sizeof(struct s *)) return 4;
    if (pointer != sizeof(struct s *)) return 5;
    if (scaled != 12) return 6;
    if (plain != 2) return 7;
    if (sizeof(longs) != 8) return 10;
    if (sizeof(local) != 11) return 8;
    if (which(9) != 1 || which(4) != 2 || which(3) != 0) return 9;
    return 0;
}
