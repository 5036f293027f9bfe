/* sizeof of the basic types, pointers, arrays and structures (2-byte int, 4-byte long, no
   padding; a data pointer takes 2 bytes, or 3 where data pointers are banked, and every data
   pointer type and object takes the same). */
struct mixed {
    char c;
    int i;
    long l;
    char name[5];
};
struct mixed s;
int arr[10];
char *p;

int main()
{
    if (sizeof(char) != 1) return 1;
    if (sizeof(int) != 2) return 2;
    if (sizeof(long) != 4) return 3;
    if ((sizeof(char *) != 2 && sizeof(char *) != 3) || sizeof(char *) != sizeof(long *)) return 4;
    if (sizeof(p) != sizeof(char *)) return 5;
    if (sizeof(arr) != 20) return 6;
    if (sizeof(struct mixed) != 12) return 7;
    if (sizeof s != 12) return 8;
    if (sizeof(unsigned long) != 4) return 9;
    return 0;
}
