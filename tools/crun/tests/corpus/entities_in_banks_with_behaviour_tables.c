/* a game keeps its entities in a bank; each names its kind, and a constant table per
   kind holds the behaviour to call and the speed; the update loop passes each entity
   through a banked pointer, a near pointer reaches the player's input bytes, and the
   collision pass compares entities through pointers of both kinds. */
struct entity {
    int x, y;
    int dx;
    unsigned char kind;
    unsigned char alive;
    banked struct entity *target;
};

typedef banked struct entity *eref;

struct kind_info {
    int speed;
    void (*think)(banked struct entity *e, near unsigned char *in);
};

void walk(banked struct entity *e, near unsigned char *in) { e->x += in[0] ? 0 : e->dx; }
void chase(banked struct entity *e, near unsigned char *in)
{
    if (e->target && !in[0]) e->dx = e->target->x > e->x ? 2 : -2;
    e->x += e->dx;
}
void steer(banked struct entity *e, near unsigned char *in)
{
    if (in[0]) e->x--;
    if (in[1]) e->x++;
    e->y += in[2];
}

struct kind_info kinds[3] = { { 1, walk }, { 2, chase }, { 0, steer } };
banked struct entity world[5];
near unsigned char input[3];
int steps;

void update(banked struct entity *e, int n)
{
    for (; n > 0; n--, e++) {
        if (!e->alive) continue;
        kinds[e->kind].think(e, input);
        steps++;
    }
}

eref touching(banked struct entity *e)
{
    banked struct entity *o;
    for (o = world; o < world + 5; o++)
        if (o != e && o->alive && o->x == e->x && o->y == e->y) return o;
    return 0;
}

void spawn(int i, int x, int kind)
{
    banked struct entity *e = &world[i];
    e->x = x; e->y = 0; e->kind = (unsigned char)kind; e->alive = 1;
    e->dx = kinds[kind].speed;
    e->target = 0;
}

int main()
{
    banked struct entity *player = &world[0];
    banked struct entity *hit;
    int t;

    spawn(0, 10, 2);
    spawn(1, 0, 0);
    spawn(2, 20, 1);
    spawn(3, 30, 1);
    world[2].target = player;
    world[3].target = &world[1];
    input[1] = 1;
    update(world, 5);
    if (steps != 4 || world[0].x != 11 || world[1].x != 1) return 1;
    if (world[2].x != 18 || world[3].x != 28) return 2;
    input[1] = 0;
    for (t = 0; t < 3; t++) update(world + 1, 3);
    if (world[2].x != 12 || world[1].x != 4 || world[3].x != 22) return 3;
    if (touching(player) != 0) return 4;
    world[2].x = 11;
    hit = touching(player);
    if (hit != &world[2] || hit->target != player) return 5;
    hit->alive = 0;
    if (touching(player) != 0) return 6;
    input[2] = 3;
    update(player, 1);
    if (player->y != 3 || world[0].y != 3) return 7;
    return 0;
}
