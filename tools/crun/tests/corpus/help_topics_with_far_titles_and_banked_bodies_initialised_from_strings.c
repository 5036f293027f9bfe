/* an on-line help reader: topics are initialised records whose title is a far pointer and whose
   body is a banked pointer, both set from string literals, with a "see also" link by index; the
   reader finds a topic by key, follows the links, and counts the words it would show. */
struct topic {
    char key;
    far char *title;
    banked char *body;
    int see_also;               /* index of the next topic, -1 for none */
};

struct topic topics[] = {
    { 'l', "Loading", "Type LOAD and the name of the program.", 2 },
    { 's', "Saving", "Type SAVE and a name; the disk must not be full.", 0 },
    { 'r', "Running", "RUN starts the program loaded last.", -1 },
    { 'd', "Directory", "DIR lists the files on the disk.", 1 }
};

struct topic *find(char key)
{
    int i;
    for (i = 0; i < (int)(sizeof topics / sizeof topics[0]); i++)
        if (topics[i].key == key) return &topics[i];
    return 0;
}

int words(banked char *text)
{
    int n = 0, in_word = 0;
    for (; *text; text++) {
        if (*text == ' ') in_word = 0;
        else if (!in_word) {
            in_word = 1;
            n++;
        }
    }
    return n;
}

int length(far char *s)
{
    int n = 0;
    while (s[n]) n++;
    return n;
}

/* shows a topic and the ones it leads to, up to limit; answers the words shown */
int show(struct topic *t, int limit, char * far *last_title)
{
    int shown = 0;
    while (t && limit-- > 0) {
        shown += words(t->body);
        *last_title = t->title;
        t = t->see_also < 0 ? 0 : &topics[t->see_also];
    }
    return shown;
}

int main(void)
{
    far char *title = 0;
    struct topic *t;
    if (!(t = find('d')) || length(t->title) != 9 || t->title[3] != 'e') return 1;
    if (words(t->body) != 7 || t->body[0] != 'D') return 2;
    if (show(t, 10, &title) != 7 + 11 + 8 + 6 || title[0] != 'R') return 3;
    if (show(find('s'), 2, &title) != 11 + 8 || title[1] != 'o') return 4;
    if (find('x') || find('r')->see_also != -1) return 5;
    if (topics[2].body[4] != 's' || topics[1].title[5] != 'g') return 6;
    return 0;
}
