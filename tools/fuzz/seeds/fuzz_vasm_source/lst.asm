* listing test
START   LDA     #5
        BYTE    1,2,3,4,5,6,7
        RTS
