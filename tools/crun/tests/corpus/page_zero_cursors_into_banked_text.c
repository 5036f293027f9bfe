/* A spooler keeps its cursors into banked text in page zero: the word behind the star names each
   cursor a banked pointer, the next declarator of the line stays a near one. */
banked char spool[24];
near char status[4];

near char * banked head, *flag;
near const char * far source;

struct job {
    near char * banked start;
    near char * banked end;
    int copies;
};

struct job jobs[2];

int length(near char * banked from, near char * banked to)
{
    return (int)(to - from);
}

near char * banked text_of(int k)
{
    return jobs[k].start;
}

int spool_text(const char *s)
{
    near char * banked at = head;
    near char * banked start = at;
    while (*s)
        *at++ = *s++;
    *at = 0;
    head = at + 1;
    return length(start, at);
}

int main()
{
    int n;
    head = spool;
    flag = status;
    jobs[0].start = head;
    spool_text("first");
    jobs[0].end = head - 1;
    jobs[1].start = head;
    n = spool_text("second");
    jobs[1].end = head - 1;
    source = jobs[1].start;
    if (sizeof(head) != sizeof(char * banked)) return 1;
    if (sizeof(flag) != sizeof(near char *)) return 2;
    if (sizeof(jobs[0].start) != sizeof(char * banked)) return 3;
    if (sizeof(source) != sizeof(head)) return 4;
    if (n != 6) return 5;
    if (length(jobs[0].start, jobs[0].end) != 5) return 6;
    if (jobs[1].start != spool + 6 || *jobs[1].end != 0) return 7;
    if (source[3] != 'o') return 8;
    *flag = 'k';
    if (status[0] != 'k') return 9;
    if (spool[11] != 'd' || head != &spool[13]) return 10;
    if (text_of(1) != spool + 6 || text_of(0)[4] != 't') return 11;
    if (sizeof(text_of(0)) != sizeof(char * banked)) return 12;
    return 0;
}
