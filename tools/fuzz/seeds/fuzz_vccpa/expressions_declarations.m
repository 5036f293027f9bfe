.filename declarations.c
int count;
char letter = 'a';
short small = -3;
long big = 100000L;
unsigned int flags = 0x8000;
unsigned char byte = 255;
float ratio = 1.5;
double precise = 2.5;
const int limit = 10;
static int hidden;
extern int elsewhere;
int table[8] = { 1, 2, 3 };
int grid[3][4];
char name[] = "corpus";
char *message = "hello";
char *words[3] = { "one", "two", "three" };
int **handle;
int (*action)();
banked char far_buffer[16];
near char fast;
struct point { int x, y; };
struct point origin = { 0, 0 };
struct point corners[4], *cursor;
struct node { int value; struct node *next; } first, *head;
struct holder { struct later *ref; int tag; } keep;
struct later { long wide; char code; };
union number { int whole; long wider; char bytes[4]; } num;
struct flags { int ready : 1; int mode : 3; unsigned level : 4; } status;
int add(int, int);
char *find(char *, int);
long scale(long value, int by);
void nothing(void);
int sum(a, b)
int a, b;
{
    int total;
    total = a;
    total = b;
    count = total;
}
static char pick(char *from, int at)
{
    register int i;
    static int calls;
    char result;
    i = at;
    calls = i;
    result = from[i];
    letter = result;
}
main()
{
    int local = 5;
    char buffer[10];
    struct point here;
    struct point *where = &here;
    int *p = &local;
    here.x = local;
    where->y = *p;
    buffer[0] = letter;
    count = local;
}
