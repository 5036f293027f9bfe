.filename t.c
.line 10
unsigned char c;
static int x;
long int y;
user_3 z;
.local a, b
.arg c
