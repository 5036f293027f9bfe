/* Finders that hand out slots of handlers, passed to functions declared ahead of their
   definitions: the parameter written out, through a type name of a handler, or left unnamed.
   Each asks the finder for a slot and calls the handler in it or in the slot after it. */
typedef int (*handler)(int);

int twice(int v) { return v * 2; }
int thrice(int v) { return v * 3; }
int negate(int v) { return -v; }

handler slots[3] = { twice, thrice, negate };

handler *find(int k) { return &slots[k]; }
handler *find_last(int k) { return k ? &slots[2] : &slots[0]; }

int run(int (**(*finder)(int))(int), int k, int v);
int run_next(handler *(*finder)(int), int k, int v);
int run_twice(handler *(*)(int), int, int);

int main(void)
{
    if (run(find, 0, 4) != 8) return 1;
    if (run(find, 2, 4) != -4) return 2;
    if (run(find_last, 1, 5) != -5) return 3;
    if (run_next(find, 0, 5) != 15) return 4;
    if (run_next(find_last, 0, 6) != 18) return 5;
    if (run_twice(find, 1, 2) != 18) return 6;
    return 0;
}

int run(int (**(*finder)(int))(int), int k, int v) { return (*finder(k))(v); }

int run_next(handler *(*finder)(int), int k, int v) { return finder(k)[1](v); }

int run_twice(handler *(*finder)(int), int k, int v)
{
    handler *slot = finder(k);
    return (*slot)((*slot)(v));
}
