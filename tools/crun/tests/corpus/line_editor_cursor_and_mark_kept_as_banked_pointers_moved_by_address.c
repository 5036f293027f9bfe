/* A line editor keeps its text in a bank and its cursor and mark at file level as banked
   pointers (the word behind the star), and moves them through pointers to them: plain ones and
   banked ones, returned by functions, passed as parameters and set at file level; a remembered
   position static in a function and the current line's structure pointer are kept so too. */
banked char page[40];
char * banked cursor;
char * banked mark = 0;
char * banked * banked mark_ref = &mark;
char * banked *spot[2];

struct line { int len; char first; };
banked struct line lines[3];
struct line * banked current;

void fill(const char *from)
{
    char * banked to = page;
    while (*from) *to++ = *from++;
    *to = 0;
}

char * banked *pick(int which)
{
    return which ? &mark : &cursor;
}

void advance(char * banked *where, int n)
{
    *where += n;
}

int span(void)
{
    return (int)(cursor - mark);
}

char * banked *remembered(void)
{
    static char * banked seen;
    seen = cursor;
    return &seen;
}

struct line * banked *focus(void)
{
    return &current;
}

int main()
{
    char * banked * banked far_ref;
    fill("the quick brown fox");
    spot[0] = &cursor;
    spot[1] = &mark;
    *spot[0] = page;
    *spot[1] = page;
    advance(pick(0), 4);
    if (*cursor != 'q') return 1;
    advance(pick(1), 10);
    if (*mark != 'b') return 2;
    if (span() != -6) return 3;
    cursor++;
    if (cursor[0] != 'u' || cursor[1] != 'i') return 4;
    *cursor = 'U';
    cursor[1] = 'I';
    (*cursor)++;
    if (page[5] != 'V' || page[6] != 'I') return 5;
    if (**remembered() != 'V') return 6;
    far_ref = &mark;
    *far_ref = page + 16;
    if (*mark != 'f' || mark != &page[16]) return 7;
    **mark_ref = 'F';
    if (page[16] != 'F') return 8;
    *focus() = &lines[1];
    current->len = 12;
    current->first = *mark;
    if (lines[1].len != 12 || lines[1].first != 'F') return 9;
    if (sizeof(cursor) != sizeof(char * banked) || sizeof(current) != sizeof(cursor)) return 10;
    return 0;
}
