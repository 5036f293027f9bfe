        LATE
LATE    MACRO
L#      NOP
        ENDM
OTHER   MACRO
L#      RTS
        BNE     L#
        ENDM
        OTHER
        LATE
        END
