/* type names declared by typedef: of scalars, pointers, arrays, pointers to functions,
   structures, unions and enumerations, a chain of them, in file-level and local objects,
   lists, parameters, results, casts in every kind of statement and sizeof (sizes of the
   dialect: int 2 bytes, long 4, a pointer 2, or 3 where data pointers are banked) */
typedef unsigned char byte;
typedef unsigned int word;
typedef char *string;
typedef char line[8];
typedef int (*op_fn)(int, int);
typedef struct point { int x, y; } point;
typedef struct { long id; string name; } record;
typedef point *point_ptr;
typedef byte small;
typedef union { int i; char c[2]; } cell;
typedef enum { OFF, ON } state;

int add(int a, int b) { return a + b; }
int mul(int a, int b) { return a * b; }
byte low(word w) { return (byte)w; }
string pick(string a, string b, int first) { return first ? a : b; }
int apply(op_fn f, int a, int b) { return f(a, b); }
int sum_points(point_ptr p, int n) { int s = 0; while (n--) s += p->x + p->y, p++; return s; }

byte table[3] = { 250, 251, 252 };
op_fn ops[] = { add, mul };
point pts[2] = { { 1, 2 }, { 3, 4 } };
record recs[] = { { 100000L, "first" }, { 7L, "second" } };
line greeting = "hello";
small tiny = 200;
cell cl = { 0x4142 };
state power = ON;

/* casts to type names in every kind of statement */
int casts(void)
{
    word i, s = 0;
    byte k = (byte)260, arr[3] = { (byte)257, 2, (byte)-1 };
    for (i = 0; i < (word)sizeof(arr); i++) s += arr[i];
    while ((byte)s > 200) s -= 10;
    switch ((byte)k) { case 4: s += 1000; break; default: s = -1; }
    do s += (word)(byte)1; while ((word)0);
    return s;
}

int main()
{
    byte b = 255;
    word w = 65535;
    string s = "abc";
    line buf = "xyz";
    point p = { 5, 6 }, *pp = &p;
    point_ptr q = pts;
    op_fn f = mul;
    small z = 9;
    record r = { 3L, "r" };
    state st = OFF;
    if (b != 255 || w != 65535 || s[2] != 'c' || buf[1] != 'y' || sizeof buf != 8) return 1;
    if (pp->y != 6 || q[1].x != 3 || sum_points(pts, 2) != 10) return 2;
    if (f(3, 4) != 12 || apply(add, 3, 4) != 7 || ops[1](2, 5) != 10) return 3;
    if (low(0x1234) != 0x34 || pick("a", "b", 0)[0] != 'b') return 4;
    if (table[2] != 252 || greeting[4] != 'o' || sizeof greeting != 8 || tiny != 200 || z != 9) return 5;
    if (recs[0].id != 100000L || recs[1].name[1] != 'e' || r.name[0] != 'r') return 6;
    if (sizeof(point) != 4 || sizeof(byte) != 1 || sizeof(line) != 8 || sizeof(record) != sizeof(long) + sizeof(string)) return 7;
    if ((byte)300 != 44 || ((string)greeting)[0] != 'h') return 8;
    if (cl.c[0] != 0x42 || power != ON || st != OFF) return 9;
    if (casts() != 1259) return 10;
    return 0;
}
