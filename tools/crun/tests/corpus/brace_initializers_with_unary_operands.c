/* A brace initializer whose operands carry a '-' or '~' stores what the same expression
   computes in code. */
int w[8] = {~(-5) % 3, -5 + 3, ~5 & 0xFF, -(-5) * 2, ~(-1) | 4, -0x10 + 0x20, ~0x0F ^ 3, -(3) - -(4)};
unsigned int big[2] = {(~((-736618209)) % 5601L), 1};

int main()
{
    int c[8];
    int i;
    unsigned int u;
    c[0] = ~(-5) % 3;
    c[1] = -5 + 3;
    c[2] = ~5 & 0xFF;
    c[3] = -(-5) * 2;
    c[4] = ~(-1) | 4;
    c[5] = -0x10 + 0x20;
    c[6] = ~0x0F ^ 3;
    c[7] = -(3) - -(4);
    for (i = 0; i < 8; i++)
        if (w[i] != c[i])
            return i + 1;
    u = (~((-736618209)) % 5601L);
    if (big[0] != u || u != 2693)
        return 9;
    return 0;
}
