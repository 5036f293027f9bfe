/* known fault: on the banked test machine a banked address loses its bank byte on the way (right as compiled, wrong (returned 3) with -1) */
/* parser options: -b */
/* With every object banked by default, a structure is named by its bank entry, which holds its
   address: a member of a named structure (s.m) and of an element with a constant index
   (a[2].m, &a[1]) is reached at that address plus the offset, as through a pointer to it, and
   so are bit fields. A sprite table is filled by name and read back through pointers (and the
   other way round). */
struct sprite {
    int x;
    int y;
    unsigned frame : 3;
    unsigned visible : 1;
    char name[4];
};

struct sprite player;
struct sprite enemies[3];
struct sprite *view;
int count;

int main()
{
    int k;
    player.x = 160;
    player.y = 100;
    player.frame = 5;
    player.visible = 1;
    player.name[0] = 'P';
    enemies[0].x = 10;
    enemies[1].x = 20;
    enemies[2].x = 30;
    enemies[2].y = -7;
    enemies[1].frame = 2;
    enemies[2].name[3] = 'z';
    count = 3;
    /* read back through pointers set from the objects' addresses */
    view = &player;
    if (view->x != 160 || view->y != 100) return 1;
    if (view->frame != 5 || view->visible != 1 || view->name[0] != 'P') return 2;
    k = 2;
    view = &enemies[k];
    if (view->x != 30 || view->y != -7 || view->name[3] != 'z') return 3;
    k = 1;
    view = &enemies[k];
    if (view->x != 20 || view->frame != 2) return 4;
    /* the address of an element with a constant index is the element's */
    view = &enemies[1];
    if (view->x != 20) return 5;
    view->y = 44;
    if (enemies[1].y != 44) return 6;
    /* stores through a pointer read back by name */
    view = &player;
    view->frame = 3;
    view->y = -1;
    if (player.frame != 3 || player.y != -1 || player.x != 160) return 7;
    player.frame++;
    if (player.frame != 4 || view->visible != 1) return 8;
    enemies[2].x += 5;
    if (enemies[2].x != 35) return 9;
    if (player.x + enemies[0].x + enemies[1].x != 190) return 10;
    return 0;
}
