/* parser options: -i */
/* one-bit fields at bit 0 of structures in page zero are read and written as any bit field:
   named, as members of members, through pointers and on the frame. */
struct flags { unsigned ready : 1; unsigned count : 5; };
struct port { struct flags in; int data; };

struct flags f;
struct port ports[2];

int main()
{
    struct flags local;
    struct port *pp;
    f.ready = 1;
    f.count = 9;
    if (f.ready != 1 || f.count != 9) return 1;
    f.ready = 0;
    if (f.ready != 0 || f.count != 9) return 2;
    ports[1].in.ready = 1;
    if (!ports[1].in.ready || ports[0].in.ready) return 3;
    pp = &ports[0];
    pp->in.ready = 1;
    pp->in.count = 3;
    if (ports[0].in.ready != 1 || ports[0].in.count != 3) return 4;
    local.ready = 1;
    local.count = 0;
    if (local.ready + f.count != 10) return 5;
    return 0;
}
