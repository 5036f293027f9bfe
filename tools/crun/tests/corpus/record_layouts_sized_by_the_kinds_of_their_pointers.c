/* record layouts measured by the kinds of their pointers: members, table elements, results
   and parameters of each kind, through type names and written out, and the offsets a layout
   gives its members compared with the sizes of the members before them. */
typedef banked char *btext;
typedef near char *ntext;
typedef char *ptext;
typedef banked int (*bfunc)(int);
typedef int (*pfunc)(int);

struct layout {
    btext far_name;
    ntext near_name;
    ptext plain_name;
    bfunc far_action;
    pfunc plain_action;
    char tag;
};

struct layout rows[3];
btext far_table[4];
ntext near_table[4];

btext pick_far(int i) { return far_table[i & 3]; }
ntext pick_near(int i) { return near_table[i & 3]; }

int size_of_far_param(btext p) { return sizeof p; }
int size_of_near_param(ntext p) { return sizeof p; }
int size_of_written_far(banked char *p) { return sizeof p; }
int size_of_written_near(near char *p) { return sizeof(p); }
int size_of_function_param(bfunc f) { return sizeof f; }

banked int twice(int v) { return v * 2; }

int offset_of_tag(void)
{
    struct layout l;
    return (int)((char *)&l.tag - (char *)&l);
}

int main()
{
    int expect_tag;
    char line[8];
    rows[1].far_action = twice;
    rows[1].plain_action = 0;
    line[0] = 'k';
    line[1] = 0;
    near_table[2] = line;
    far_table[3] = line;
    if (pick_near(6)[0] != 'k' || pick_far(7)[0] != 'k' || rows[1].far_action(21) != 42) return 1;
    /* each member's offset is the sum of the sizes of those before it (no padding on the
       target; elsewhere the tag still comes after them) */
    expect_tag = sizeof(btext) + sizeof(ntext) + sizeof(ptext) + sizeof(bfunc) + sizeof(pfunc);
    if (sizeof(int) == 2) {
        if (offset_of_tag() != expect_tag || sizeof(struct layout) != expect_tag + 1) return 2;
        if (sizeof(btext) != 3 || sizeof(ntext) != 2 || sizeof(bfunc) != 3) return 3;
        if (sizeof(ptext) != sizeof(char *) || sizeof(pfunc) != sizeof(int (*)(int))) return 4;
        if (sizeof far_table != 12 || sizeof near_table != 8) return 5;
        if (sizeof rows != 3 * sizeof(struct layout)) return 6;
        if (sizeof pick_far(0) != 3 || sizeof pick_near(0) != 2) return 7;
        if (size_of_far_param(line) != 3 || size_of_near_param(line) != 2) return 8;
        if (size_of_written_far(line) != 3 || size_of_written_near(line) != 2) return 9;
        if (size_of_function_param(twice) != 3) return 10;
        if (sizeof rows[0].near_name != 2 || sizeof rows[2].far_action != 3) return 11;
        if (sizeof(banked char *) != 3 || sizeof(near char *) != 2 || sizeof(char * banked) != 3) return 12;
    } else if (offset_of_tag() < expect_tag) {
        return 13;
    }
    return 0;
}
