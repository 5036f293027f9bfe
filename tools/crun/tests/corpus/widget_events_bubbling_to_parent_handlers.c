/* a widget tree for a character screen: widgets lie in a bank, each with a banked pointer
   to its parent and a table of event handlers (key, click, focus); an event goes to the
   focused widget and bubbles up to the parents until a handler takes it, and handlers are
   inherited by copying a parent's table. */
#define EV_KEY 0
#define EV_CLICK 1
#define EV_FOCUS 2

struct widget;
typedef banked struct widget *wref;
typedef int (*on_event)(wref w, int arg);

struct widget {
    wref parent;
    on_event handlers[3];
    int id;
    int count;
    int value;
};

banked struct widget ui[5];
wref focus;

int digit_key(wref w, int key)
{
    if (key < '0' || key > '9') return 0;
    w->value = w->value * 10 + key - '0';
    w->count++;
    return 1;
}

int any_key(wref w, int key)
{
    w->count++;
    w->value = key;
    return 1;
}

int click_toggle(wref w, int arg)
{
    w->value = !w->value;
    w->count++;
    return 1;
}

int take_focus(wref w, int arg)
{
    focus = w;
    w->count++;
    return 1;
}

int refuse(wref w, int arg) { return 0; }

wref add(int id, wref parent)
{
    wref w = &ui[id];
    int i;
    w->id = id;
    w->parent = parent;
    for (i = 0; i < 3; i++) w->handlers[i] = parent ? parent->handlers[i] : 0;
    return w;
}

/* sends an event to a widget and its parents; the id of the one that took it, or -1 */
int send(wref w, int ev, int arg)
{
    on_event h;
    for (; w; w = w->parent) {
        h = w->handlers[ev];
        if (h && h(w, arg)) return w->id;
    }
    return -1;
}

int depth(wref w)
{
    int d = 0;
    while ((w = w->parent) != 0) d++;
    return d;
}

int main()
{
    wref screen, form, field, button, label;
    banked on_event *table;

    screen = add(0, 0);
    screen->handlers[EV_KEY] = any_key;
    screen->handlers[EV_FOCUS] = take_focus;
    form = add(1, screen);
    form->handlers[EV_KEY] = refuse;
    field = add(2, form);
    field->handlers[EV_KEY] = digit_key;
    button = add(3, form);
    button->handlers[EV_CLICK] = click_toggle;
    label = add(4, button);
    if (depth(label) != 3 || depth(screen) != 0) return 1;
    if (label->handlers[EV_CLICK] != click_toggle || label->handlers[EV_FOCUS] != take_focus) return 2;
    if (send(field, EV_FOCUS, 0) != 2 || focus != field) return 3;
    if (send(focus, EV_KEY, '4') != 2 || send(focus, EV_KEY, '2') != 2 || field->value != 42) return 4;
    if (send(focus, EV_KEY, 'x') != 0 || screen->value != 'x' || screen->count != 1) return 5;
    if (send(label, EV_CLICK, 0) != 4 || label->value != 1) return 6;
    label->handlers[EV_CLICK] = 0;
    if (send(label, EV_CLICK, 0) != 3 || button->value != 1 || label->value != 1) return 7;
    if (send(field, EV_CLICK, 0) != -1) return 8;
    table = &ui[3].handlers[0];
    if (table[EV_CLICK] != click_toggle) return 9;
    if (send(button, EV_FOCUS, 0) != 3 || focus != button || ui[3].count != 2) return 10;
    return 0;
}
