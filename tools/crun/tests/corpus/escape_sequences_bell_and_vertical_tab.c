/* Checks that \a is 7 and \v is 11, in constants and in a string. */
char s[] = "\a\v";

int main()
{
    if ('\a' != 7) return 1;
    if ('\v' != 11) return 2;
    if (s[0] != 7 || s[1] != 11) return 3;
    return 0;
}
