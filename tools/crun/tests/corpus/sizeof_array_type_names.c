/* sizeof of an array type name ("int[4]", "char *[3]", "struct cell[2][3]") is the size of
   its elements times their number: in statements, in dimensions (also inside another
   dimension's brackets), in initializers and in case labels (sizes of the dialect: int 2,
   long 4, a pointer 2 by default, 3 where data pointers carry a bank byte) */
struct cell { char c; int v; };
char buf[sizeof(int[4])];
int n = sizeof(long[3]);
int m = sizeof(struct cell[2]) + 1;
struct rec { char name[sizeof(char[6])]; int keys[sizeof(int[2]) / sizeof(int)]; };
unsigned sizes[] = { sizeof(char *[3]), sizeof(unsigned char[7]), sizeof(struct cell[2][3]) };

int kind(int size)
{
    switch (size) {
    case sizeof(char[3]): return 1;
    case sizeof(int[3]): return 2;
    case sizeof(long[3]): return 3;
    }
    return 0;
}

int main()
{
    int local[sizeof(int[3])];
    int k = sizeof(char *[5]);
    if (sizeof buf != 8 || n != 12 || m != 7 || k != 5 * sizeof(char *)) return 1;
    if (sizeof(int[2][3]) != 12 || sizeof(int[2]) * 2 != 8) return 2;
    if (sizeof(struct cell[4]) != 12 || sizeof(struct cell[2][2]) != sizeof(struct cell) * 4) return 3;
    if (sizeof(unsigned char[7]) != 7 || sizeof(const char[5]) != 5) return 4;
    if (sizeof(struct rec) != 10 || sizeof local != 12) return 5;
    if (sizes[0] != 3 * sizeof(char *) || sizes[1] != 7 || sizes[2] != 18) return 6;
    if (kind(3) != 1 || kind(6) != 2 || kind(12) != 3 || kind(4) != 0) return 7;
    return 0;
}
