/* !c of a constant folds wherever it stands: an expression of constants built on it has the
   same value in a condition, in an assignment and in an initializer. (The products here are
   folded whole, as the tool set folds constants; checked only against each other.) */
long init = ((int)917209487 * ('k' - !('m')));
long table[2] = {((int)917209487 * ('k' - !('m'))), 1};
long v;
int hits;

long same(long x)
{
    return x;
}

int main()
{
    v = ((int)917209487 * ('k' - !('m')));
    if (init != (long)(((int)917209487 * ('k' - !('m'))))) return 1;
    if (table[0] != (long)(((int)917209487 * ('k' - !('m'))))) return 2;
    if (v != ((int)917209487 * ('k' - !('m')))) return 3;
    while (same(v) == (int)917209487 * (!0 + 106)) {
        hits++;
        break;
    }
    if (hits != 1) return 4;
    hits = v == 1000 * (!'a' + 1000) ? 0 : 1;
    if (hits != 1) return 5;
    if (!0 * 3 + 'a' != 100) return 6;
    return 0;
}
