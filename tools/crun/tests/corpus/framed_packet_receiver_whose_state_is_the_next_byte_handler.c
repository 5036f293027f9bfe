/* a serial receiver decodes framed packets byte by byte: its state is the function that takes
   the next byte, kept in the receiver's record, and each state hands the record on by storing
   the next state's function there; a whole frame goes to a callback given a banked pointer to
   the payload.  One receiver lies in a bank, another on the stack. */
#define SYNC 0x7E

struct rx;
typedef void (*rx_state)(banked struct rx *r, int b);
typedef void (*rx_sink)(banked unsigned char *data, int n);

struct rx {
    rx_state state;
    unsigned char buf[16];
    int len;
    int want;
    int sum;
    int frames;
    int errors;
    rx_sink deliver;
};

banked struct rx port;
int payload_sum;
int payload_bytes;
int last_first;

void wait_sync(banked struct rx *r, int b);
void read_len(banked struct rx *r, int b);
void read_data(banked struct rx *r, int b);
void read_sum(banked struct rx *r, int b);

void wait_sync(banked struct rx *r, int b)
{
    if (b == SYNC) r->state = read_len;
}

void read_len(banked struct rx *r, int b)
{
    if (b == 0 || b > 16) {
        r->errors++;
        r->state = wait_sync;
        return;
    }
    r->want = b;
    r->len = 0;
    r->sum = b;
    r->state = read_data;
}

void read_data(banked struct rx *r, int b)
{
    r->buf[r->len++] = b;
    r->sum = (r->sum + b) & 0xFF;
    if (r->len == r->want) r->state = read_sum;
}

void read_sum(banked struct rx *r, int b)
{
    if (b == r->sum) {
        r->frames++;
        if (r->deliver) r->deliver(r->buf, r->len);
    } else
        r->errors++;
    r->state = wait_sync;
}

void add_payload(banked unsigned char *data, int n)
{
    int i;
    for (i = 0; i < n; i++) payload_sum += data[i];
    payload_bytes += n;
    last_first = data[0];
}

void reset(banked struct rx *r, rx_sink sink)
{
    r->state = wait_sync;
    r->len = r->want = r->sum = 0;
    r->frames = r->errors = 0;
    r->deliver = sink;
}

void feed(banked struct rx *r, unsigned char *bytes, int n)
{
    while (n-- > 0) r->state(r, *bytes++);
}

unsigned char stream[] = {
    0x11, 0x7E, 3, 1, 2, 3, 9,              /* good: 1+2+3 and length 3 */
    0x7E, 2, 200, 100, 0x2E,               /* good: (2+200+100) & 255 = 46 */
    0x7E, 2, 5, 5, 0,                      /* bad sum */
    0x7E, 40,                              /* bad length */
    0x00, 0x7E, 1, 0x7E, 0x7F              /* good: the payload is the sync byte itself */
};

int main()
{
    struct rx local;
    rx_state seen;

    reset(&port, add_payload);
    if (port.state != wait_sync) return 1;
    feed(&port, stream, 7);
    if (port.frames != 1 || payload_sum != 6 || payload_bytes != 3 || last_first != 1) return 2;
    if (port.state != wait_sync) return 3;
    feed(&port, stream + 7, 3);
    if (port.state != read_data || port.len != 1 || port.buf[0] != 200) return 4;
    seen = port.state;
    seen(&port, 100);
    if (port.state != read_sum) return 5;
    feed(&port, stream + 11, sizeof(stream) - 11);
    if (port.frames != 3 || port.errors != 2) return 6;
    if (payload_sum != 6 + 300 + 0x7E || payload_bytes != 6 || last_first != 0x7E) return 7;

    reset(&local, 0);
    feed(&local, stream, sizeof(stream));
    if (local.frames != 3 || local.errors != 2 || local.state != wait_sync) return 8;
    if (payload_bytes != 6) return 9;
    local.deliver = add_payload;
    feed(&local, stream + 1, 6);
    if (local.frames != 4 || payload_sum != 6 + 300 + 0x7E + 6) return 10;
    return 0;
}
