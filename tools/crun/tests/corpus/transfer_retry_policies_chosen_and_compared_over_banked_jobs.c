/* a file transfer queue keeps its jobs in a bank; each job holds a retry policy callback (a
   delay for the next attempt, or -1 to give up) chosen with ?: from the job's flags, tested
   against 0, compared with the known policies and replaced by a fallback handed out by a
   function when a policy gives up. */
typedef int (*policy)(int attempt, banked int *budget);

struct job {
    char name[6];
    int flags;
    policy retry;
    int attempts;
    int waited;
};

#define URGENT 1
#define BULK 2

banked struct job jobs[4];
banked int budgets[4];

int at_once(int attempt, banked int *budget) { return attempt < 3 ? 0 : -1; }
int doubling(int attempt, banked int *budget)
{
    int d = 1 << attempt;
    if (d > *budget) return -1;
    *budget -= d;
    return d;
}
int steady(int attempt, banked int *budget)
{
    if (*budget < 5) return -1;
    *budget -= 5;
    return 5;
}

policy choose(int flags)
{
    return flags & URGENT ? at_once : flags & BULK ? steady : 0;
}

policy fallback(policy failed)
{
    if (failed == at_once) return doubling;
    if (failed == doubling) return steady;
    return 0;
}

int run_job(banked struct job *j, banked int *budget, int failures)
{
    int d;

    if (!j->retry) j->retry = doubling;
    while (failures-- > 0) {
        d = (*j->retry)(j->attempts, budget);
        if (d < 0) {
            policy next = fallback(j->retry);
            if (next == 0) return -1;
            j->retry = next;
            j->attempts = 0;
            d = next(0, budget);
            if (d < 0) return -1;
        }
        j->attempts++;
        j->waited += d;
    }
    return j->waited;
}

void add(int i, char *name, int flags, int budget)
{
    int k = 0;
    while ((jobs[i].name[k] = name[k]) != 0) k++;
    jobs[i].flags = flags;
    jobs[i].retry = choose(flags);
    jobs[i].attempts = jobs[i].waited = 0;
    budgets[i] = budget;
}

int main()
{
    policy p;

    add(0, "logs", URGENT, 20);
    add(1, "backup", BULK, 12);
    add(2, "mail", 0, 9);
    add(3, "fw", URGENT | BULK, 3);
    if (jobs[0].retry != at_once || jobs[1].retry != steady || jobs[2].retry != 0) return 1;
    if (jobs[3].retry == steady || choose(BULK) != steady) return 2;

    if (run_job(&jobs[0], &budgets[0], 3) != 0 || jobs[0].attempts != 3) return 3;
    if (run_job(&jobs[0], &budgets[0], 2) != 3 || jobs[0].retry != doubling) return 4;
    if (budgets[0] != 17) return 5;

    if (run_job(jobs + 1, budgets + 1, 2) != 10 || budgets[1] != 2) return 6;
    if (run_job(&jobs[1], &budgets[1], 1) != -1 || fallback(jobs[1].retry) != 0) return 7;

    if (run_job(&jobs[2], &budgets[2], 3) != 7 || jobs[2].retry != doubling || budgets[2] != 2) return 8;
    if (run_job(&jobs[2], &budgets[2], 1) != -1 || jobs[2].retry != steady) return 9;

    p = jobs[3].flags & BULK ? fallback(jobs[3].retry) : jobs[3].retry;
    if (p != doubling || (*p)(1, &budgets[3]) != 2 || budgets[3] != 1) return 10;
    return 0;
}
