/* the address of a structure element of a table (internal data in page zero under -i, common
   memory or a bank elsewhere) given to banked structure pointers: assigned, in an initializer,
   by a variable index, compared, in a "?:", returned and passed, beside an int table's element */
struct pt { int x, y; };
struct pt pts[3];
int nums[3];

typedef banked struct pt *bpt;
bpt pick(int i) { return &pts[i]; }
int get_y(banked struct pt *p) { return p->y; }

int main()
{
    banked struct pt *bp;
    banked int *bi;
    int i = 1;

    bi = &nums[2];
    *bi = 4;
    if (nums[2] != 4) return 1;
    bp = pts;
    bp[2].x = 5;
    bp = &pts[2];
    if (bp->x != 5) return 2;
    bp = &pts[i];
    bp->y = 6;
    if (pts[1].y != 6 || bp != &pts[1]) return 3;
    {
        banked struct pt *bq = &pts[0];
        bq->x = 7;
        if (pts[0].x != 7 || bq == &pts[2]) return 4;
    }
    bp = i ? &pts[2] : pts;
    if (bp->x != 5) return 5;
    bp = pick(2);
    if (bp->x != 5 || pick(1)->y != 6) return 6;
    if (get_y(&pts[1]) != 6) return 7;
    return 0;
}
