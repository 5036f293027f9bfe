/* A keyboard dispatcher keeps its handlers in a table on the stack and walks it with a near
   cursor; the cursor's type is written as a type name in casts and sizeof, with the kind word
   behind the last star, through a typedef and spelled out. */
typedef int (*key_handler)(int);

static int shift_up(int k) { return k - 32; }
static int echo_key(int k) { return k; }
static int next_key(int k) { return k + 1; }

int main() {
    key_handler keys[3];
    key_handler * near cursor;
    void *raw;
    int sum = 0;
    int i;
    keys[0] = shift_up;
    keys[1] = echo_key;
    keys[2] = next_key;
    if (sizeof(int (** near)(int)) != sizeof(cursor)) return 1;
    if (sizeof(key_handler * near) != sizeof(cursor)) return 2;
    cursor = (key_handler * near)keys;
    for (i = 0; i < 3; i++) sum += cursor[i]('a');
    if (sum != 'A' + 'a' + 'b') return 3;
    raw = keys;
    cursor = (int (** near)(int))raw;
    if (cursor[2]('x') != 'y') return 4;
    cursor = (key_handler * near)&keys[1];
    if ((*cursor)('q') != 'q') return 5;
    return 0;
}
