/* rooms of a tile game described by constant tables of pointers to constant rows (rows shared
   between rooms), a constant table of those tables, and an exit table of constant structures;
   the player's place lives in a page-zero section, the rooms seen are marked in a static local
   of a section with the bank attribute, and a walk is checked against the walls */
.sname user_section_4 save,BANK
.sname user_section_5 zp,PAGE0

#define W 8
#define H 4

const unsigned char wall[W] = { 1, 1, 1, 1, 1, 1, 1, 1 };
const unsigned char hall[W] = { 1, 0, 0, 0, 0, 0, 0, 1 };
const unsigned char east_door[W] = { 1, 0, 0, 0, 0, 0, 0, 0 };
const unsigned char west_door[W] = { 0, 0, 0, 2, 0, 0, 0, 1 };

const unsigned char *const room_a[H] = { wall, hall, east_door, wall };
const unsigned char *const room_b[H] = { wall, west_door, hall, wall };
const unsigned char *const *const rooms[2] = { room_a, room_b };

struct exit_rule {
    unsigned char room, x, y;
    unsigned char to_room, to_x;
};

const struct exit_rule exits[2] = {
    { 0, 7, 2, 1, 0 },
    { 1, 0, 1, 0, 6 }
};

user_5 unsigned char room;
user_5 signed char px, py;
user_5 int steps;

int seen(int r, int mark)
{
    static user_4 unsigned char visited[2];
    if (mark) visited[r]++;
    return visited[r];
}

int tile(int r, int x, int y)
{
    const unsigned char *const *rows = rooms[r];
    if (x < 0 || x >= W || y < 0 || y >= H) return 1;
    return rows[y][x];
}

const struct exit_rule *exit_at(int r, int x, int y)
{
    const struct exit_rule *e;
    for (e = exits; e < exits + 2; e++)
        if (e->room == r && e->x == x && e->y == y) return e;
    return 0;
}

/* one step; 0 when a wall stops it */
int step(int dx, int dy)
{
    const struct exit_rule *e;
    int nx = px + dx, ny = py + dy;
    if (tile(room, nx, ny) == 1) return 0;
    px = nx;
    py = ny;
    steps++;
    e = exit_at(room, px, py);
    if (e) {
        room = e->to_room;
        px = e->to_x;
        seen(room, 1);
    }
    return 1;
}

int walk(const char *moves)
{
    int n = 0;
    for (; *moves; moves++) {
        switch (*moves) {
        case 'e': n += step(1, 0); break;
        case 'w': n += step(-1, 0); break;
        case 'n': n += step(0, -1); break;
        case 's': n += step(0, 1); break;
        }
    }
    return n;
}

int main()
{
    if (rooms[1][1] != west_door || rooms[0][0] != rooms[1][3] || room_b[2] != hall) return 1;
    if (tile(0, 7, 2) != 0 || tile(0, 7, 1) != 1 || tile(1, 3, 1) != 2 || tile(1, -1, 0) != 1) return 2;
    if (exit_at(1, 0, 1) != &exits[1] || exit_at(0, 1, 1) != 0) return 3;

    room = 0;
    px = 1;
    py = 1;
    seen(0, 1);
    if (walk("nwsssee") != 3 || px != 3 || py != 2) return 4;
    if (walk("eeee") != 4 || room != 1 || px != 0 || py != 2) return 5;
    /* the exit back is on row 1 */
    if (walk("n") != 1 || room != 0 || px != 6 || py != 1) return 6;
    if (tile(room, px, py) != 0 || walk("e") != 0) return 7;
    if (seen(0, 0) != 2 || seen(1, 0) != 1 || steps != 8) return 8;
    return 0;
}
