/* known fault: a switch whose body is one unbraced case writes no case list */
int x = 0;

int main()
{
    int r;
    r = 1;
    switch (x) case 0: r = 0;
    return r;
}
