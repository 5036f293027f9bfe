struct st { int k, l, m; } s, a[4];
struct sa { int k; int arr[3]; char c; } ss;
int i, x, *p2;
main()
{
    x = s.k;
    s.m++;
    a[i].m++;
    x = ss.arr[i];
    p2 = &ss.k;
    ss.k = 5;
}
