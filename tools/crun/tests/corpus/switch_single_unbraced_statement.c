/* x matches case 0, so the unbraced switch body clears r. */
int x = 0;

int main()
{
    int r;
    r = 1;
    switch (x) case 0: r = 0;
    return r;
}
