/* A text viewer keeps the line on show in page zero; its finders return near pointers into
   that line, and the viewer picks one through a pointer to functions. */
near char shown[16];
char *cursor;

char * near word_start(int i)
{
    while (i > 0 && shown[i - 1] != ' ') --i;
    return shown + i;
}

char * near word_end(int i)
{
    while (shown[i] != '\0' && shown[i] != ' ') ++i;
    return shown + i;
}

char *(*finder)(int) = word_start;

int main()
{
    char *p;
    const char *text = "ab cde fg";
    int n;
    for (n = 0; text[n] != '\0'; ++n) shown[n] = text[n];
    shown[n] = '\0';
    cursor = shown + 3;
    p = finder(4);
    if (p != cursor) return 1;
    finder = word_end;
    cursor = shown + 6;
    p = finder(4);
    if (p != cursor) return 2;
    return 0;
}
