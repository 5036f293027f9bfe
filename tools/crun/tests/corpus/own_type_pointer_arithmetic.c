/* Steps a self-typed member pointer by whole structs. */
struct n {
    int v;
    struct n *next;
};
struct n arr[3];
struct n *p;

int main()
{
    arr[0].next = arr;
    p = arr[0].next + 1;
    if (p != &arr[1]) return 1;
    arr[2].v = 5;
    /* next equals arr, so next[2] is arr[2]. */
    if (arr[0].next[2].v != 5) return 2;
    return 0;
}
