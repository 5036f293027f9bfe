/* a job list whose nodes lie in a bank: its heads and cursors are structure pointers declared
   with the kind word after the star ("struct job * banked head"), at file level, in a block
   and as members, next to near ones over a table outside the banks. */
struct job {
    int id;
    struct job * banked next;
};

struct lists {
    struct job * banked ready;
    struct job * banked done;
};

banked struct job jobs[6];
near struct job spare[2];
struct job * banked head;
struct job * near last_spare;
struct job * banked table[2];

int count(struct job * banked j)
{
    int n = 0;
    for (; j; j = j->next) n++;
    return n;
}

int main()
{
    struct lists l;
    struct job * banked j;
    int i;

    for (i = 0; i < 6; i++) {
        jobs[i].id = 100 + i;
        jobs[i].next = i < 5 ? &jobs[i + 1] : 0;
    }
    head = jobs;
    if (count(head) != 6 || head->next->next->id != 102) return 1;
    l.ready = &jobs[2];
    l.done = 0;
    while (l.ready && l.ready->id < 104) {
        j = l.ready;
        l.ready = j->next;
        j->next = l.done;
        l.done = j;
    }
    if (l.done->id != 103 || l.done->next->id != 102 || l.ready != jobs + 4) return 2;
    if (count(l.ready) != 2 || count(l.done) != 2) return 3;
    table[0] = l.done;
    table[1] = &jobs[5];
    if (table[0]->next->id != 102 || table[1]->id != 105) return 4;
    spare[1].id = 7;
    last_spare = &spare[1];
    if (last_spare->id != 7 || last_spare != spare + 1) return 5;
    last_spare->id += table[1]->id;
    if (spare[1].id != 112) return 6;
    return 0;
}
