.optimize off
.sname user_section_12 fastram,PAGE0
.macstart 1234,5
.macend 1234,9
.asm
  lda #1
  .byte 1
.endasm
