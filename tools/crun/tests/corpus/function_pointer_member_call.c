/* A structure member that points to a function keeps the function's return type. */
struct s {
    int x;
    long (*mf)();
};
struct s sv;
long l;

long seventy_thousand()
{
    return 70000L;
}

int main()
{
    sv.mf = seventy_thousand;
    l = sv.mf();
    if (l != 70000L) return 1;
    return 0;
}
