/* parser options: -b */
/* a char argument after a three-byte pointer argument with data banked by default: the
   caller and the called function agree where the char travels. */
struct crossing { char log[8]; char *lp; };
struct crossing cr;

void put(struct crossing *c, char ch) { *c->lp++ = ch; *c->lp = 0; }
int mix(struct crossing *c, char a, int n, char b) { return (c->log[1] - 'a') * 1000 + (int)a * 100 + n * 10 + b; }

int main()
{
    cr.lp = cr.log;
    put(&cr, 'a');
    put(&cr, 'b');
    if (cr.log[0] != 'a' || cr.log[1] != 'b' || cr.log[2] != 0) return 1;
    if (cr.lp != &cr.log[2]) return 2;
    if (mix(&cr, 2, 3, 4) != 1234) return 3;
    return 0;
}
