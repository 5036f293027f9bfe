/* An element reached through a pointer to void pointers is a void pointer: it takes and gives
   any object pointer without a cast, by index and by '*'. */
int i = 5;
void *v;
void *arr[2];

int main()
{
    int *ip = &i;
    int *jp;
    void **vv = &v;
    *vv = ip;
    jp = vv[0];
    if (*jp != 5)
        return 1;
    jp = *vv;
    if (*jp != 5)
        return 2;
    vv[0] = 0;
    if (v != 0)
        return 3;
    vv = arr;
    vv[1] = ip;
    jp = arr[1];
    if (*jp != 5)
        return 4;
    return 0;
}
