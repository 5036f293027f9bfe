        SPACES ON
        LDA ( 1 + 2 ) , Y
E1      EQU     L1+2
S1      SET     5
L1      NOP
        IF 0
FOO:    NOP
        ELSE
        NOP
        ENDIF
        ORG     $FFFF
        NOP
