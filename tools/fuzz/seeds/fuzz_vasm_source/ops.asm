        CHIP    R65C02
        ORA     #$12
        AND     #$12
        EOR     #$12
        ADC     #$12
        LDA     #$12
        CMP     #$12
        SBC     #$12
        ORA     $12
        AND     $12
        EOR     $12
        ADC     $12
        STA     $12
        LDA     $12
        CMP     $12
        SBC     $12
        ORA     $1234
        AND     $1234
        EOR     $1234
        ADC     $1234
        STA     $1234
        LDA     $1234
        CMP     $1234
        SBC     $1234
        ORA     ($12,X)
        AND     ($12,X)
        EOR     ($12,X)
        ADC     ($12,X)
        STA     ($12,X)
        LDA     ($12,X)
        CMP     ($12,X)
        SBC     ($12,X)
        ORA     ($12),Y
        AND     ($12),Y
        EOR     ($12),Y
        ADC     ($12),Y
        STA     ($12),Y
        LDA     ($12),Y
        CMP     ($12),Y
        SBC     ($12),Y
        ORA     $12,X
        AND     $12,X
        EOR     $12,X
        ADC     $12,X
        STA     $12,X
        LDA     $12,X
        CMP     $12,X
        SBC     $12,X
        ORA     $1234,Y
        AND     $1234,Y
        EOR     $1234,Y
        ADC     $1234,Y
        STA     $1234,Y
        LDA     $1234,Y
        CMP     $1234,Y
        SBC     $1234,Y
        ORA     $12,Y
        AND     $12,Y
        EOR     $12,Y
        ADC     $12,Y
        STA     $12,Y
        LDA     $12,Y
        CMP     $12,Y
        SBC     $12,Y
        ORA     $1234,X
        AND     $1234,X
        EOR     $1234,X
        ADC     $1234,X
        STA     $1234,X
        LDA     $1234,X
        CMP     $1234,X
        SBC     $1234,X
        ORA     ($12)
        AND     ($12)
        EOR     ($12)
        ADC     ($12)
        STA     ($12)
        LDA     ($12)
        CMP     ($12)
        SBC     ($12)
        LDX     #$12
        LDX     $12
        LDX     $1234
        LDX     $12,Y
        LDX     $1234,Y
        LDY     #$12
        LDY     $12
        LDY     $1234
        LDY     $12,X
        LDY     $1234,X
        CPX     #$12
        CPX     $12
        CPX     $1234
        CPY     #$12
        CPY     $12
        CPY     $1234
        STX     $12
        STX     $1234
        STX     $12,Y
        STY     $12
        STY     $1234
        STY     $12,X
        ASL     A
        ASL     $12
        ASL     $1234
        ASL     $12,X
        ASL     $1234,X
        LSR     A
        LSR     $12
        LSR     $1234
        LSR     $12,X
        LSR     $1234,X
        ROL     A
        ROL     $12
        ROL     $1234
        ROL     $12,X
        ROL     $1234,X
        ROR     A
        ROR     $12
        ROR     $1234
        ROR     $12,X
        ROR     $1234,X
        INC     $12
        INC     $1234
        INC     $12,X
        INC     $1234,X
        INC     A
        DEC     $12
        DEC     $1234
        DEC     $12,X
        DEC     $1234,X
        DEC     A
        BIT     $12
        BIT     $1234
        BIT     #$12
        BIT     $12,X
        BIT     $1234,X
        JMP     $1234
        JMP     ($1234)
        JMP     ($1234,X)
        JSR     $1234
        STZ     $12
        STZ     $1234
        STZ     $12,X
        STZ     $1234,X
        TSB     $12
        TSB     $1234
        TRB     $12
        TRB     $1234
        CLC
        CLD
        CLI
        CLV
        DEX
        DEY
        INX
        INY
        NOP
        PHA
        PHP
        PLA
        PLP
        RTI
        RTS
        SEC
        SED
        SEI
        TAX
        TAY
        TSX
        TXA
        TXS
        TYA
        PHX
        PHY
        PLX
        PLY
        INA
        DEA
        STP
        WAI
        BCC     *+5
        BCS     *+5
        BEQ     *+5
        BMI     *+5
        BNE     *+5
        BPL     *+5
        BVC     *+5
        BVS     *+5
        BRA     *-2
        RMB0    $12
        RMB1    $12
        RMB2    $12
        RMB3    $12
        RMB4    $12
        RMB5    $12
        RMB6    $12
        RMB7    $12
        SMB0    $12
        SMB1    $12
        SMB2    $12
        SMB3    $12
        SMB4    $12
        SMB5    $12
        SMB6    $12
        SMB7    $12
        BBR0    $12,*
        BBR1    $12,*
        BBR2    $12,*
        BBR3    $12,*
        BBR4    $12,*
        BBR5    $12,*
        BBR6    $12,*
        BBR7    $12,*
        BBS0    $12,*
        BBS1    $12,*
        BBS2    $12,*
        BBS3    $12,*
        BBS4    $12,*
        BBS5    $12,*
        BBS6    $12,*
        BBS7    $12,*
        SMB     3,$12
        BBR     3,$12,*
