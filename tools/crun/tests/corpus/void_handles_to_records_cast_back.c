/* Records reached through a table of void * handles, each cast back to the record's type; the
   records lie in the banks where the model banks data. */
struct account {
  int id;
  long balance;
  char flag;
};

struct account accounts[4];
void *handles[4];

void open_all(void)
{
  int i;
  for (i = 0; i < 4; i++) {
    accounts[i].id = 100 + i;
    accounts[i].balance = 1000L * (i + 1);
    accounts[i].flag = 'a' + i;
    handles[i] = &accounts[i];
  }
}

long total(void **h, int n)
{
  long sum = 0;
  int i;
  for (i = 0; i < n; i++) {
    struct account *a = (struct account *)h[i];
    sum += a->balance;
  }
  return sum;
}

void deposit(void *h, long amount)
{
  struct account *a = (struct account *)h;
  a->balance += amount;
}

int main(void)
{
  struct account *a;
  open_all();
  if (total(handles, 4) != 10000L) return 1;
  deposit(handles[2], 50L);
  if (accounts[2].balance != 3050L) return 2;
  a = (struct account *)handles[3];
  if (a->id != 103 || a->flag != 'd') return 3;
  if (((struct account *)handles[1])->id != 101) return 4;
  if ((struct account *)handles[0] != &accounts[0]) return 5;
  return 0;
}
