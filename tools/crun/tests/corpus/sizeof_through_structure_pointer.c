/* The pointed-to structure is measured unpadded: 2 + 4 + 1 bytes make 7. */
struct s {
    int a;
    long b;
    char c;
};
struct s v;
struct s *p;

int main()
{
    p = &v;
    if (sizeof(*p) != 7) return 1;
    return 0;
}
