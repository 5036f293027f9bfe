/* Counts the words and letters of lines of text handed to it through near pointers to
   constant text: the prototypes come before the definitions, and the pointers' size is the
   same whether it is measured on an object, a member, a parameter or the type's name. */
int count_words(const char * near text);
int count_letters(const char * near, char letter);

const char * near current;

struct line {
    const char * near text;
    int words;
};

int count_words(const char * near text)
{
    int words = 0;
    int inside = 0;
    while (*text) {
        if (*text == ' ') {
            inside = 0;
        } else if (!inside) {
            inside = 1;
            words++;
        }
        text++;
    }
    return words;
}

int count_letters(const char * near text, char letter)
{
    int n = 0;
    for (; *text; text++)
        if (*text == letter) n++;
    return n;
}

int measured(const char * near text)
{
    return sizeof(text);
}

char sizes[sizeof(const char * near) + 1];

int main()
{
    near char buffer[24] = "the cat sat on a mat";
    struct line l;
    const char * near local;

    current = buffer;
    local = buffer + 4;
    l.text = buffer;
    l.words = count_words(l.text);

    if (l.words != 6) return 1;
    if (count_words(local) != 5) return 2;
    if (count_letters(current, 'a') != 4) return 3;
    if (count_letters(buffer + 8, 't') != 2) return 4;
    if (sizeof(const char * near) != sizeof(current)) return 5;
    if (sizeof(local) != sizeof(current)) return 6;
    if (sizeof(l.text) != sizeof(current)) return 7;
    if (measured(buffer) != sizeof(current)) return 8;
    if (sizeof(sizes) != sizeof(current) + 1) return 9;
    if (sizeof((const char * near)buffer) != sizeof(current)) return 10;
    return 0;
}
