/* Pointers to pointers over a type name of a banked pointer to function ("handler **" for
   "typedef banked int (*handler)(int);"): a function taking and returning one, declared first
   and defined later, a table of pointers to such function pointers, an object of the type
   stepped and read through, and a call through the pointer reached. A key map keeps its pages
   of handlers in tables on the stack, and a pager moves between them. */
typedef banked int (*handler)(int);

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
banked int neg(int v) { return -v; }

handler *row[2];

handler **deeper(handler **s);
handler **back(handler **s) { return s - 1; }
int call_at(handler **s, int k, int v) { return (*s)[k](v); }

int main()
{
    handler keys[3];
    handler more[2];
    handler **at;
    keys[0] = inc;
    keys[1] = dbl;
    keys[2] = neg;
    more[0] = neg;
    more[1] = inc;
    row[0] = keys;
    row[1] = more;
    if ((*deeper(row))[1](1) != 2) return 1;
    if ((**deeper(row))(5) != -5) return 2;
    if (deeper(row)[0][0](7) != -7) return 3;
    at = deeper(row);
    if (at != &row[1]) return 4;
    at = back(at);
    if (at != row || (*at)[2](3) != -3) return 5;
    if (call_at(deeper(row), 1, 9) != 10) return 6;
    if (sizeof(**at) != sizeof(handler)) return 7;
    (*deeper(row))[0] = dbl;
    if (more[0](21) != 42) return 8;
    at++;
    if (*at != more) return 9;
    return 0;
}

handler **deeper(handler **s) { return s + 1; }
