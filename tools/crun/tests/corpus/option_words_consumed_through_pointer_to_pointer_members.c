/* A command's words are consumed through a reader structure that holds pointers to the word
   table: the cursor member is a pointer to char pointers, stepped with ++ and -- (one pointer
   at a time, not one byte), kept in a plain reader and in one that lies in a bank. */
struct reader {
    char **next;
    char **end;
    int flags;
};

banked struct reader saved;
char *words[6];

int option(struct reader *r)
{
    char *w;
    if (r->next == r->end || **r->next != '-')
        return 0;
    w = *r->next++;
    return w[1];
}

char *operand(struct reader *r)
{
    if (r->next == r->end)
        return 0;
    return *r->next++;
}

int main()
{
    struct reader rd;
    struct reader *r;
    char *w;
    int c, n;

    words[0] = "-v";
    words[1] = "-q";
    words[2] = "in";
    words[3] = "out";
    words[4] = "-x";
    r = &rd;
    r->next = words;
    r->end = words + 5;
    r->flags = 0;

    if (sizeof(*r->next) != sizeof(char *)) return 1;
    if (sizeof(**r->next) != 1) return 2;

    while ((c = option(r)) != 0)
        r->flags |= c == 'v' ? 1 : c == 'q' ? 2 : 4;
    if (r->flags != 3) return 3;
    if (r->next != &words[2] || r->end - r->next != 3) return 4;

    w = operand(r);
    if (w != words[2] || *w != 'i') return 5;
    --r->next;
    if (*operand(r) != 'i') return 6;
    rd.next++;
    if (rd.next - words != 4) return 7;
    rd.next--;
    if (*rd.next != words[3]) return 8;
    ++rd.next;
    if (option(r) != 'x') return 9;
    if (operand(r) != 0 || rd.next != rd.end) return 10;

    /* the reader kept in a bank moves the same way */
    saved.next = words;
    saved.end = words + 5;
    saved.next++;
    ++saved.next;
    if (saved.next != words + 2) return 11;
    n = 0;
    while (saved.next < saved.end) {
        n += **saved.next;
        saved.next++;
    }
    if (n != 'i' + 'o' + '-') return 12;
    saved.next--;
    if (saved.next[0][1] != 'x' || saved.end - saved.next != 1) return 13;
    return 0;
}
