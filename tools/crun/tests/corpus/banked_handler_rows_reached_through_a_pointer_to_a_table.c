/* Rows of banked handlers (three-byte code pointers wherever the code lies) reached through a
   pointer to tables of them, stepped by whole rows and indexed. */
int twice(int v) { return v * 2; }
int thrice(int v) { return v * 3; }
int less(int v) { return v - 1; }

int (* banked keys[2])(int) = { twice, thrice };
int (* banked modes[3][2])(int) = { { twice, thrice }, { thrice, less }, { less, twice } };

int (* banked (*active)[2])(int) = &keys;

int run(int (* banked (*row)[2])(int), int k, int v) { return (*row)[k](v); }

int main(void)
{
    int (* banked (*walk)[2])(int) = modes;
    int total = 0;
    int i;

    if ((*active)[1](4) != 12) return 1;
    for (i = 0; i < 3; i++) {
        total += (*walk)[1](10);
        walk++;
    }
    if (total != 30 + 9 + 20) return 2;
    walk = modes + 1;
    if (walk[1][0](8) != 7) return 3;
    if (run(modes + 2, 1, 6) != 12) return 4;
    if (run(&keys, 0, 6) != 12) return 5;
    if (walk - modes != 1) return 6;
    if (sizeof(*walk) != sizeof(keys)) return 7;
    return 0;
}
