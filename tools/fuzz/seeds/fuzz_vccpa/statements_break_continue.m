.filename t.c
f()
{
  for (;;) {
    switch (a) {
    case 1: continue;
    case 2: { while (b) break; break; }
    }
  }
}
