        LINKLIST
DAT     SECTION PAGE0
Z       DS      2
CODE    SECTION
        EXTERN  X
START   LDA     X
        LDA     #<START
        DW      START
        DBYTE   START
        LONG    START
        GLOBAL  START
        END     START
