/* a table of banked pointers kept as a member of a structure in common memory lies where the
   structure lies: its address, the member named or an element's address taken, goes to a
   two-byte pointer to banked pointers ("char * banked *") without a bank byte of its own, as
   an argument too, and the elements read through it are the banked pointers stored; the
   member after the table keeps its value. */
banked char bdata[4];

struct hold {
    banked char *t[2];
    int k;
};

struct hold common_hold;

int third_of_second(char * banked *pp) { return pp[1][2]; }

int main()
{
    char * banked *pbp;
    struct hold local;
    bdata[2] = 'y';
    common_hold.t[1] = bdata;
    common_hold.k = 3;
    if (common_hold.t[1][2] != 'y' || common_hold.k != 3) return 1;
    pbp = common_hold.t;
    if (pbp[1][2] != 'y') return 2;
    pbp = &common_hold.t[0];
    if (pbp[1] != bdata) return 3;
    if (third_of_second(common_hold.t) != 'y') return 4;
    local.t[1] = bdata + 1;
    local.k = 5;
    pbp = local.t;
    if (pbp[1][1] != 'y' || local.k != 5) return 5;
    if (third_of_second(&common_hold.t[0]) != 'y') return 6;
    return 0;
}
