/* An unsigned count must leave these signed right shifts arithmetic. */
int i = -16;
long l = -16L;
unsigned int n = 2;

int main()
{
    if ((i >> n) != -4) return 1;
    if ((l >> n) != -4L) return 2;
    return 0;
}
