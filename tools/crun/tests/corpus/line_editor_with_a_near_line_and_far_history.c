/* a command line editor: the line being edited and its cursor are kept near, finished lines
   go to a far history ring, and recalling a line copies it back from the ring; a table of far
   pointers indexes the history entries */
#define LINE 24
#define HISTORY 4

typedef near char *nline;
typedef far char *fline;

/* Kept zero-terminated at edit_len, with edit_at between 0 and edit_len. */
near char edit[LINE];
near unsigned char edit_len, edit_at;
far char history[HISTORY][LINE];
fline recall[HISTORY];
int stored;

void clear_line(void) { edit_len = edit_at = 0; edit[0] = 0; }

/* Returns 0 and changes nothing once LINE - 1 characters are held, which leaves room for the
   terminator. */
int insert_char(char c)
{
    nline p;
    if (edit_len >= LINE - 1) return 0;
    /* The tail moves right from its far end so that no character is overwritten before it is
       copied. This covers the old terminator, which is written again below. */
    for (p = edit + edit_len; p > edit + edit_at; p--) *p = p[-1];
    edit[edit_at++] = c;
    edit[++edit_len] = 0;
    return 1;
}

void delete_back(void)
{
    nline p;
    if (edit_at == 0) return;
    /* Closing the gap copies the terminator too: "lsit" with edit_at 2 becomes "lit". */
    for (p = edit + edit_at - 1; *p; p++) *p = p[1];
    edit_at--;
    edit_len--;
}

void type_text(const char *s) { while (*s) insert_char(*s++); }

fline commit_line(void)
{
    fline dst = history[stored % HISTORY];
    nline src = edit;
    int i;
    while ((*dst++ = *src++) != 0)
        ;
    /* The slot being reused is the one recall[HISTORY - 1] held, and the shift drops that pointer,
       so no remaining entry refers to overwritten text. A returned pointer keeps its text until
       HISTORY more lines are committed. */
    for (i = HISTORY - 1; i > 0; i--) recall[i] = recall[i - 1];
    recall[0] = history[stored % HISTORY];
    stored++;
    clear_line();
    return recall[0];
}

/* back counts from 0 for the newest line and must stay below HISTORY. An entry not yet filled is
   null and leaves the edit line empty. */
void recall_line(int back)
{
    fline src = recall[back];
    clear_line();
    if (!src) return;
    while (*src) insert_char(*src++);
}

int same_far(fline a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int same_near(nline a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    fline last;
    int i;

    clear_line();
    type_text("lsit");
    edit_at = 2;
    delete_back();
    edit_at = 2;
    insert_char('s');
    if (!same_near(edit, "list") || edit_len != 4) return 1;
    last = commit_line();
    if (!same_far(last, "list") || edit_len != 0 || edit[0] != 0) return 2;

    type_text("run 100");
    commit_line();
    type_text("print x");
    commit_line();
    if (!same_far(recall[0], "print x") || !same_far(recall[2], "list")) return 3;
    recall_line(1);
    if (!same_near(edit, "run 100") || edit_at != 7) return 4;
    delete_back();
    delete_back();
    delete_back();
    type_text("20");
    commit_line();
    type_text("cont");
    commit_line();
    if (stored != 5 || recall[3] == 0) return 5;
    /* The fifth commit wraps to slot 4 % 4 = 0 and replaces "list", so "run 100" is now the oldest
       entry. */
    if (!same_far(history[0], "cont") || !same_far(recall[1], "run 20")) return 6;
    if (!same_far(recall[3], "run 100")) return 7;
    for (i = 0; i < HISTORY; i++)
        if (recall[i] < history[0] || recall[i] > history[HISTORY - 1]) return 8;
    for (i = 0; i < 30; i++) insert_char('z');
    if (edit_len != LINE - 1 || edit[LINE - 1] != 0) return 9;
    return 0;
}
