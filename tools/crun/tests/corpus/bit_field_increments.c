/* Prefix and postfix ++ and -- on bit fields, through "." and "->", as statements and as
   values: the field changes (wrapping within its width) and its neighbours do not. */
struct bits { int a : 3; unsigned h : 4; unsigned t : 9; int z; };
struct bits s;
struct bits *sp;

int main()
{
    int x;
    s.a = 1;
    s.h = 5;
    s.t = 300;
    s.z = 100;
    s.h++;
    if (s.h != 6) return 1;
    ++s.h;
    if (s.h != 7) return 2;
    x = s.h++;
    if (x != 7 || s.h != 8) return 3;
    x = ++s.h;
    if (x != 9 || s.h != 9) return 4;
    s.h--;
    --s.h;
    if (s.h != 7) return 5;
    x = s.h--;
    if (x != 7 || s.h != 6) return 6;
    x = --s.h;
    if (x != 5 || s.h != 5) return 7;
    if (s.a != 1 || s.t != 300 || s.z != 100) return 8;
    s.h = 15;
    s.h++;
    if (s.h != 0 || s.a != 1 || s.t != 300) return 9;
    s.a = 3;
    x = ++s.a;
    if (x != -4 || s.a != -4) return 10;
    sp = &s;
    sp->t++;
    if (s.t != 301) return 11;
    x = sp->t--;
    if (x != 301 || s.t != 300) return 12;
    x = ++sp->h + 1;
    if (x != 2 || s.h != 1) return 13;
    if (s.a != -4 || s.z != 100) return 14;
    return 0;
}
