/* A cast to a banked pointer has a banked pointer's three bytes whatever it converts: a null,
   a table of common memory or the table's address, as one of a pointer's value has. */
typedef banked char *bstr;
typedef banked int *bint;
int table[4] = { 3, 5, 7, 9 };
char name[6] = "cells";
int main()
{
    int *p = table;
    bint b = (bint)table;
    if (sizeof((bint)0) != sizeof(bint)) return 1;
    if (sizeof((banked char *)0) != sizeof(bstr)) return 2;
    if (sizeof((bint)table) != sizeof(b)) return 3;
    if (sizeof((far char *)name) != sizeof(bstr)) return 4;
    if (sizeof((char * banked)name) != sizeof(bstr)) return 5;
    if (sizeof((bint)&table) != sizeof((bint)p)) return 6;
    if (sizeof((bstr)0) != sizeof((bstr)name)) return 7;
    /* a level above a banked pointer is the plain one */
    if (sizeof((bstr *)0) != sizeof(char *)) return 8;
    if (sizeof(*(bint)table) != sizeof(int)) return 9;
    if (b[3] + ((bint)table)[1] != 14) return 10;
    return 0;
}
