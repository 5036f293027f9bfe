/* A kind word after a structure's tag names the pointer's kind as it does before "struct": a
   member that points to its own structure, and objects, walk a list kept in banked data. */
struct item { int id; struct item banked *next; struct item far *back; };
banked struct item chain[3];
struct item banked *head;

int main()
{
    struct item banked *at;
    int sum = 0;
    int i;
    for (i = 0; i < 3; i++) {
        chain[i].id = i + 1;
        chain[i].next = i < 2 ? &chain[i + 1] : 0;
        chain[i].back = i > 0 ? &chain[i - 1] : 0;
    }
    head = chain;
    for (at = head; at != 0; at = at->next) sum = sum * 10 + at->id;
    if (sum != 123) return 1;
    if (chain[2].back->back->id != 1) return 2;
    if (sizeof(chain[0].next) != sizeof(banked struct item *)) return 3;
    if (sizeof(head) != sizeof(banked char *)) return 4;
    return 0;
}
