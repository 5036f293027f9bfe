/* A switch with no case labels skips its body, or enters it at its default label. */
int x;

int main()
{
    int r;
    r = 0;
    x = 3;
    switch (x) {
        r = 5;
    }
    if (r != 0) return 1;
    switch (x) {
        r = 5;
    default:
        r = r + 2;
    }
    if (r != 2) return 2;
    switch (x) {
        r = 10;
        break;
    }
    if (r != 2) return 3;
    return 0;
}
