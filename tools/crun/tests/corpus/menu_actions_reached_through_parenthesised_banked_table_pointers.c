/* A menu keeps its actions in tables and reaches the current table through banked pointers,
   declared with parentheses around the kind-named pointer (at file level, in a block, and as a
   parameter). */
static int open_item(int k) { return k + 10; }
static int save_item(int k) { return k + 20; }
static int quit_item(int k) { return k + 30; }

int (*file_menu[3])(int) = { open_item, save_item, quit_item };
int (*edit_menu[2])(int) = { save_item, open_item };

int (*(* banked current))(int);

static int run(int (*(* banked menu))(int), int item, int k) { return menu[item](k); }

int main() {
    int (*(* far other))(int);
    current = file_menu;
    if (current[0](1) != 11) return 1;
    if (run(current, 2, 1) != 31) return 2;
    other = edit_menu;
    if ((*other)(5) != 25) return 3;
    current = other + 1;
    if (current[0](0) != 10) return 4;
    if (sizeof(current) != sizeof(other)) return 5;
    return 0;
}
