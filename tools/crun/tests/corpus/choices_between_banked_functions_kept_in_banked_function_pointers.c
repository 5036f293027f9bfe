/* A scaling step picked by a flag between two banked functions (or a banked function and a
   banked pointer to function already holding one), kept in banked pointers to function:
   assigned, initialised, passed and returned, then called through the banked call. */
typedef banked int (*scaler)(int);
banked int four(int v) { return v * 4; }
banked int five(int v) { return v * 5; }
int one(int v) { return v + 1; }
int call(scaler f, int v) { return f(v); }
scaler pick(int k) { return k ? four : five; }
int main()
{
    int k = 1;
    scaler a = k ? four : five;
    scaler b;
    scaler c = five;
    b = k ? five : four;
    if (a(2) != 8) return 1;
    if (b(2) != 10) return 2;
    if (call(k ? five : four, 3) != 15) return 3;
    if (pick(0)(2) != 10) return 4;
    b = k ? c : four;
    if (b(1) != 5) return 5;
    k = 0;
    b = k ? four : five;
    if (b(1) != 5 || b != five) return 7;
    b = k ? one : c;
    if (b(1) != 5) return 8;
    return 0;
}
