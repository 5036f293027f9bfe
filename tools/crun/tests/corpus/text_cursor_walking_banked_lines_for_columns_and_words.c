/* A text cursor walks a page kept in a bank: it steps over lines and words with ++, --, +=
   and -=, takes columns and lengths as differences of banked pointers, and compares its
   place with the page's own addresses. */
banked char page[64];

struct cursor {
    banked char *at;
    banked char *line;   /* start of the current line */
    int row;
};

void copy_in(const char *s)
{
    banked char *d;
    d = page;
    while ((*d++ = *s++) != 0)
        ;
}

int column(struct cursor *c)
{
    return c->at - c->line;
}

/* Moves to the start of the next line; 0 at the end of the text. */
int next_line(struct cursor *c)
{
    while (*c->at && *c->at != '\n')
        c->at++;
    if (!*c->at)
        return 0;
    ++c->at;
    c->line = c->at;
    c->row += 1;
    return 1;
}

int word_length(banked char *w)
{
    banked char *e;
    for (e = w; *e > ' '; e++)
        ;
    return e - w;
}

int count_words(struct cursor *c)
{
    int n;
    n = 0;
    while (*c->at && *c->at != '\n') {
        if (*c->at == ' ') {
            c->at++;
            continue;
        }
        n++;
        c->at += word_length(c->at);
    }
    return n;
}

int main()
{
    struct cursor cur;
    banked char *back;
    int total;

    copy_in("one two three\nfour  five\n six\n");
    cur.at = page;
    cur.line = page;
    cur.row = 0;

    if (sizeof(cur.at) != sizeof(banked char *)) return 1;
    if (sizeof(*cur.at) != 1) return 2;

    total = count_words(&cur);
    if (total != 3) return 3;
    if (column(&cur) != 13) return 4;
    if (cur.at != &page[13]) return 5;

    back = cur.at;
    back -= 5;
    if (word_length(back) != 5) return 6;
    --back;
    if (*back-- != ' ' || *back != 'o') return 7;

    if (!next_line(&cur)) return 8;
    if (cur.line != page + 14 || cur.row != 1) return 9;
    total += count_words(&cur);
    if (total != 5) return 10;
    if (column(&cur) != 10) return 11;

    if (!next_line(&cur)) return 12;
    if (cur.at - page != 25) return 13;
    total += count_words(&cur);
    if (total != 6 || column(&cur) != 4) return 14;
    if (!next_line(&cur)) return 15;
    if (next_line(&cur)) return 16;
    if (cur.row != 3) return 17;
    if (cur.at <= cur.line - 1 || cur.at > page + 30) return 18;
    return 0;
}
