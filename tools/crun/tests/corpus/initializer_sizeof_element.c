/* Checks that a quotient of sizes, here 7, can initialize an element. */
int arr[7];
int n[2] = {sizeof(arr) / sizeof(arr[0]), 1};

int main()
{
    if (n[0] != 7) return 1;
    return 0;
}
